/*
 * Moves the attacker two units behind the first live foe touched, turns it to face that foe and
 * ends the use.
 */
#include "actors/colliders/special/TeleportCollider.h"

#include "actors/AUnitActor.h"

REGISTER_COMPONENT(TeleportCollider)

namespace {
constexpr float BackstabDistance = 2;
}

void TeleportCollider::OnTriggerEnter(Collider& inOther) {
    const AActorBase* foe = LiveFoeOf(inOther);
    if (!foe || curHitCount < 0) return;

    Attacker().Object().SetPosition(foe->Position() - foe->GetActorForward() * BackstabDistance);
    Attacker().FacePoint(foe->Position());
    DeactiveTrigger();
    --curHitCount;
}
