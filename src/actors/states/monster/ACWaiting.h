#pragma once

#include "actors/states/ACStateBase.h"

/// Pauses, facing the enemy.
class ACWaiting final : public ACStateBase {

float waitingTime = 0;
Ref<AActorBase> enemy;

    COMPONENT(ACWaiting, ACStateBase, waitingTime)
};
