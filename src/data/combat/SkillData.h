#pragma once

#include <string>

#include "data/GameDefine.h"

class ActorSkillBase;
struct TSkill;

namespace GameStruct {

/// One skill of one actor.
struct SkillData {
    SkillData(const TSkill* inSkill, ActorSkillBase* inActorSkillBase);

    bool IsAbleSkill() const { return !IsSkillCoolTime() && IsEnoughStemina(); }
    bool IsSkillCoolTime() const { return currentCoolTime < coolTime; }
    bool IsEnoughStemina() const;

    ActorSkillBase* actorSkillBase;
    int skillID;
    std::string actionName;
    float coolTime;
    float currentCoolTime;  // counts up from the last use
    float attackRange;
    int skillUpCount = 0;  // the charge stage of the current use
    float damagePer;
    GameDefine::SkillType skillType;
    float needStemina;
    const TSkill* skillTable;
    float addBonusDamagePer = 0;  // from weapon cubes
};

}  // namespace GameStruct
