/*
 * Plays the hit clip with skill queuing closed and raises ReturnState at its end; leaving wipes
 * combo, queue and selection.
 */
#include "actors/states/ACHit.h"

REGISTER_COMPONENT(ACHit)

void ACHit::Enter() {
    aiActor->PlayAnim(Data().hitAnimName, WrapMode::Once);
    Data().isEnableReserve = false;
    SignalAtClipEnd(AiParam::ReturnState);
    ShowSkillButtons(GameDefine::EnableSkillHudType::Disable);
}

void ACHit::Exit() {
    RestartCombo();
    Data().reserverSkillID = 0;
    Data().selectSkill = nullptr;
    Data().isEnableReserve = true;
}
