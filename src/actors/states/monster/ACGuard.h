#pragma once

#include "actors/states/ACStateBase.h"

/// Sometimes stands for a while, turning slowly after the enemy.
class ACGuard final : public ACStateBase {
    void Enter() override;
    void Update() override;

    Ref<AActorBase> enemy;
    float gaurdTime = 1;     // seconds, on average
    float gaurdRate = 0.5f;  // the chance of guarding at all
    float checkTime = 0;

    COMPONENT(ACGuard, ACStateBase, gaurdTime, gaurdRate)
};
