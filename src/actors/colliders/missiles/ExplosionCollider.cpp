/*
 * Bursts on contact with anything that is not an ally, hitting live foes within Size().
 */
#include "actors/colliders/missiles/ExplosionCollider.h"

REGISTER_COMPONENT(ExplosionCollider)

void ExplosionCollider::OnTriggerEnter(Collider& inOther) {
    if (IsAlly(inOther)) return;
    for (AActorBase* foe : LiveFoesWithin(Size())) foe->TakeHit(hitData);
    ShowEffect(endEffectName, Size());
    DeactiveTrigger();
}
