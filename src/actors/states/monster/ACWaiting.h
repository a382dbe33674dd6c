/*
 * Declares a monster state that holds its place for a set time.
 */
#pragma once

#include "actors/states/ACStateBase.h"

/// Pauses, facing the enemy.
class ACWaiting final : public ACStateBase {
    void Enter() override;
    void Update() override;

    // At 0 the state ends at the first update whose stateTime is above 0.
    float waitingTime = 0;
    Ref<AActorBase> enemy;

    COMPONENT(ACWaiting, ACStateBase, waitingTime)
};
