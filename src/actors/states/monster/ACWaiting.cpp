/*
 * Plays a looping idle animation and turns toward the enemy found on entry, until the wait runs
 * out or that enemy is missing or dead.
 */
#include "actors/states/monster/ACWaiting.h"

REGISTER_COMPONENT(ACWaiting)

void ACWaiting::Enter() {
    aiActor->PlayAnim("Idle", WrapMode::Loop);
    enemy = aiActor->GetEnemey();
}

void ACWaiting::Update() {
    if (stateTime > waitingTime || !enemy || enemy->IsDie()) return Signal(AiParam::NextState);
    aiActor->FacePoint(enemy->Position());
}
