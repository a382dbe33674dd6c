#pragma once

#include "actors/combat/ActorSkillBase.h"

/// The hero's skill book, with what the run's relics and weapon cubes change about starting a skill.
class HeroSkillBase final : public ActorSkillBase {
public:
    void StartSkill(int inSkillID, int inBuildUpCount) override;
    SkillPtr StartNoramlSkill() override;

private:
    void TeleportToEnemy();
};
