#pragma once

#include "actors/states/ACStateBase.h"

/// Stands until there is an order or an enemy.
class ACIdle final : public ACStateBase {
    void Enter() override;
    void Update() override;
    bool FollowsOrder();

    COMPONENT(ACIdle, ACStateBase)
};
