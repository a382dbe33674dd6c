#pragma once

#include "actors/states/monster/ACRandomIdleMove.h"

/// Runs off in a random direction, but only with an enemy near.
class ACAvoidToEnemy final : public ACRandomIdleMove {
    void Enter() override;

    COMPONENT(ACAvoidToEnemy, ACRandomIdleMove)
};
