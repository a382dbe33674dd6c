/*
 * Rolls for which attacks to consider, then stores a usable one in selectSkill or raises
 * ReturnState.
 */
#include "actors/states/monster/ACSelectSkill.h"

#include "engine/core/Random.h"

REGISTER_COMPONENT(ACSelectSkill)

void ACSelectSkill::Enter() {
    const bool triesSkills = attackAggression > Random::Range(0.0f, 1.0f);
    const SkillPtr skill =
        triesSkills ? Skills().GetAbleSkillData() : Skills().GetAbleSkillData(GameDefine::SkillType::Normal);
    if (!skill) return Signal(AiParam::ReturnState);
    Data().selectSkill = skill;
    // Here this signal means that an attack is chosen, not that a stick is held.
    Signal(AiParam::IsMoveOrder);
}
