/*
 * Holds the actor in place for a random time, turning it to its enemy. Losing the enemy raises
 * ReturnState; a failed roll or the time running out raises NextState.
 */
#include "actors/states/monster/ACGuard.h"

#include "engine/core/Random.h"

REGISTER_COMPONENT(ACGuard)

namespace {
constexpr float GuardTurnShare = 0.1f;
}  // namespace

void ACGuard::Enter() {
    enemy = aiActor->GetEnemey();
    if (!enemy) return Signal(AiParam::ReturnState);
    if (gaurdRate < Random::Range(0.0f, 1.0f)) return Signal(AiParam::NextState);

    aiActor->PlayAnim("Idle", WrapMode::Loop);
    // A gaurdTime of 1 gives a wait between 0.8 and 1.2 seconds.
    checkTime = Random::Range(0.8f * gaurdTime, 1.2f * gaurdTime);
}

void ACGuard::Update() {
    if (!enemy || enemy->IsDie()) return Signal(AiParam::ReturnState);
    // Facing a point one tenth of the way to the enemy makes the turn gradual.
    aiActor->FacePoint(Lerp(aiActor->Position() + aiActor->GetActorForward(), enemy->Position(), GuardTurnShare));
    if (stateTime > checkTime) Signal(AiParam::NextState);
}
