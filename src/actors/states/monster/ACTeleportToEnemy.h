#pragma once

#include "actors/states/ACStateBase.h"

/// Appears beside the enemy.
class ACTeleportToEnemy final : public ACStateBase {
    void Enter() override;

    COMPONENT(ACTeleportToEnemy, ACStateBase)
};
