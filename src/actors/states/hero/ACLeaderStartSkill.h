#pragma once

#include "actors/states/ACStartSkill.h"

/// The hero's skill: it is called out, can be steered, and another skill can chain out of it.
class ACLeaderStartSkill final : public ACStartSkill {
    void Enter() override;
    void Update() override;

    void AnnounceSkill(const GameStruct::SkillData& inSkill);
    void StartComboStep();
    /// Cuts the running skill short; the next one inherits its charge.
    void Chain();

    COMPONENT(ACLeaderStartSkill, ACStartSkill)
};
