/*
 * Decides at once on entry: ReturnState for a usable queued skill, turned to the stick's
 * direction, and EndSkill otherwise.
 */
#include "actors/states/hero/ACLeaderContinueSkill.h"

#include "actors/combat/RunPerks.h"

REGISTER_COMPONENT(ACLeaderContinueSkill)

void ACLeaderContinueSkill::Enter() {
    if (RunPerks::HasCube(GameDefine::WeaponCube::WeaponTrainee)) RestartCombo();
    if (!SelectReservedSkill()) return Signal(AiParam::EndSkill);
    aiActor->FaceDirection(Data().joystickDir);
    Signal(AiParam::ReturnState);
}
