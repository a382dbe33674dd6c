/*
 * Hits a foe, pauses with flight and collision off, then turns toward another foe in reach and
 * flies on, until curHitCount is spent. currentIDX keeps the foe hit last from being struck twice
 * in a row or picked as the next goal.
 */
#include "actors/colliders/missiles/MagicMissileCollider.h"

#include "actors/AUnitActor.h"
#include "actors/colliders/missiles/MoveCollider.h"
#include "engine/physics/Collider.h"

REGISTER_COMPONENT(MagicMissileCollider)

namespace {

constexpr float BouncePauseTime = 0.2f;
constexpr float BounceReach = 15;

}  // namespace

void MagicMissileCollider::SetData(const HitPtr& inData) {
    AttackCollider::SetData(inData);
    currentIDX = 0;
    // A pause left over from an earlier use would otherwise turn the missile in this one.
    StopRoutine(&MagicMissileCollider::Cor_Check);
    SetFlying(true);
}

void MagicMissileCollider::OnTriggerEnter(Collider& inOther) {
    AActorBase* foe = LiveFoeOf(inOther);
    if (!foe || foe->actorIdx == currentIDX) return;

    currentIDX = foe->actorIdx;
    foe->TakeHit(hitData);
    // A count of 3 gives three hits: two lead to a pause, the third ends the use.
    if (--curHitCount <= 0)
        DeactiveTrigger();
    else
        RestartRoutine(&MagicMissileCollider::Cor_Check);
}

void MagicMissileCollider::SetFlying(bool inFlying) {
    collider->SetEnabled(inFlying);
    moveCollider->SetEnabled(inFlying);
}

Routine MagicMissileCollider::Cor_Check() {
    SetFlying(false);
    co_await Seconds(BouncePauseTime / Attacker().unitStat.attackSpeed);
    SetFlying(true);
    CheckOtherEnemy();
}

void MagicMissileCollider::CheckOtherEnemy() {
    // With no other foe in reach the missile keeps its heading.
    for (const AActorBase* foe : LiveFoesWithin(BounceReach))
        if (foe->actorIdx != currentIDX) return Object().LookAt(foe->centerTransform->Position());
}
