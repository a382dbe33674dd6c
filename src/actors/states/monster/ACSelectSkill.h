#pragma once

#include "actors/states/ACStateBase.h"

/// Chooses the next attack.
class ACSelectSkill final : public ACStateBase {
    void Enter() override;

    float attackAggression = 0.5f;  // the chance of putting skills before normal attacks

    COMPONENT(ACSelectSkill, ACStateBase, attackAggression)
};
