/*
 * Rolls for a special skill and plays it, raising NextState afterwards, or at once if the roll
 * fails or none is usable.
 */
#include "actors/states/monster/ACSpecialSkillStart.h"

#include "engine/core/Random.h"

REGISTER_COMPONENT(ACSpecialSkillStart)

void ACSpecialSkillStart::Enter() {
    // A skillPer of 30 succeeds on rolls below 30, and 0 never does.
    const bool isRolled = Random::Range(0, 100) < skillPer;
    const SkillPtr skill = isRolled ? Skills().GetAbleSkillData(GameDefine::SkillType::Special) : nullptr;
    if (!skill) return Signal(AiParam::NextState);

    aiActor->PlayAnim(skill->actionName, WrapMode::Once);
    Skills().StartSpecialSkill();
    SignalAtClipEnd(AiParam::NextState);
}
