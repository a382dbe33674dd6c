#pragma once

#include "actors/states/ACStateBase.h"

/// Sometimes plays a special skill, which costs nothing and is not announced.
class ACSpecialSkillStart final : public ACStateBase {
    void Enter() override;

    int skillPer = 0;  // the chance, in percent

    COMPONENT(ACSpecialSkillStart, ACStateBase, skillPer)
};
