/*
 * Decides on entry: ReturnState while a normal attack's combo count is not 0, NextState for other
 * skills or a finished combo.
 */
#include "actors/states/monster/ACContinueSkill.h"

REGISTER_COMPONENT(ACContinueSkill)

void ACContinueSkill::Enter() {
    aiActor->PlayAnim("Idle", WrapMode::Loop);
    const SkillPtr& skill = Data().selectSkill;
    const bool hasNextStep =
        skill && skill->skillType == GameDefine::SkillType::Normal && Skills().currentNormalAttackCount != 0;
    Signal(hasNextStep ? AiParam::ReturnState : AiParam::NextState);
}
