/*
 * Flies forward each frame and turns toward a target that a search coroutine picks. OnFrame steers
 * only while target is set, and the coroutine clears it once that actor is dead.
 */
#include "actors/colliders/missiles/GuidedCollider.h"

#include "actors/AUnitActor.h"
#include "actors/colliders/missiles/MoveCollider.h"

REGISTER_COMPONENT(GuidedCollider)

namespace {
constexpr float HomingSearchTime = 0.5f;
}

void GuidedCollider::SetData(const HitPtr& inData) {
    AttackCollider::SetData(inData);
    target = nullptr;
    RestartRoutine(&GuidedCollider::Cor_DetectEnemy);
}

void GuidedCollider::OnFrame() {
    MoveCollider::Advance(Object(), moveSpeed);
    if (!target) return;
    const Quat aim = LookRotation(target->centerTransform->Position() - Object().Position());
    // Slerp covers a share of the remaining angle: at rotationSpeed 5 and a 0.02-second frame, a
    // tenth of it.
    Object().SetRotation(Slerp(Object().Rotation(), aim, Time::Delta() * rotationSpeed));
}

void GuidedCollider::OnTriggerEnter(Collider& inOther) {
    if (AActorBase* foe = FoeOf(inOther)) {
        foe->TakeHit(hitData);
        DeactiveTrigger();
    }
}

Routine GuidedCollider::Cor_DetectEnemy() {
    while (true) {
        co_await Seconds(HomingSearchTime);
        // A dead target is dropped on one pass and replaced on the next at the earliest.
        if (!target)
            target = Attacker().FindDetectEnemey();
        else if (target->IsDie())
            target = nullptr;
    }
}
