/*
 * Hits an actor each time it enters the trigger, with the one blow that InitTrap prepares after
 * the base set-up.
 */
#include "actors/traps/ATrapActorAxe.h"

#include "engine/physics/Collider.h"

REGISTER_COMPONENT(ATrapActorAxe)

void ATrapActorAxe::InitTrap() {
    ATrapActor::InitTrap();
    MakeHitData(GameDefine::HitAnimName_4, &Object());
}

void ATrapActorAxe::OnTriggerEnter(Collider& inOther) {
    if (auto* actor = inOther.Object().Get<AActorBase>(); actor && IsTarget(inOther)) actor->TakeHit(hitData);
}
