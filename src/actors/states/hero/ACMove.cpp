/*
 * Moves along the stick on each update. Letting go raises ReturnState first, leaving a queued
 * skill for the next state.
 */
#include "actors/states/hero/ACMove.h"

REGISTER_COMPONENT(ACMove)

void ACMove::Enter() {
    aiActor->PlayAnim("Run", WrapMode::Loop, 1, true);
    ShowSkillButtons(GameDefine::EnableSkillHudType::None);
}

void ACMove::Update() {
    if (!Data().IsJoystickHeld()) return Signal(AiParam::ReturnState);
    aiActor->MoveDirection(Data().joystickDir);
    if (SelectReservedSkill()) Signal(AiParam::SkillOrder);
}

void ACMove::Exit() {
    // Running breaks a combo at once, unlike a short stop in ACIdle.
    RestartCombo();
}
