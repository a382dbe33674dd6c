/*
 * Draws one direction on entry and keeps running along it, raising no signal itself.
 */
#include "actors/states/monster/ACRandomIdleMove.h"

#include "engine/core/Random.h"

REGISTER_COMPONENT(ACRandomIdleMove)

void ACRandomIdleMove::Enter() {
    const float forward = Random::Range(-1.0f, 1.0f), right = Random::Range(-1.0f, 1.0f);
    // Draws of 0.3 right and 0.4 forward become 0.6 and 0.8; height stays 0.
    moveDir = Normalized(Vec3{right, 0, forward});
    aiActor->FaceDirection(moveDir);
    aiActor->PlayAnim("Run", WrapMode::Loop);
}

void ACRandomIdleMove::Update() {
    aiActor->MoveDirection(moveDir);
}
