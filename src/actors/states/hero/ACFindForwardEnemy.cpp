/*
 * Turns before searching ahead, then raises SkillOrder even if nobody was found.
 */
#include "actors/states/hero/ACFindForwardEnemy.h"

REGISTER_COMPONENT(ACFindForwardEnemy)

void ACFindForwardEnemy::Enter() {
    aiActor->FaceDirection(Data().joystickDir);
    aiActor->SetTargetEnemy(aiActor->FindInFrontOfTheEnemy());
    Signal(AiParam::SkillOrder);
}
