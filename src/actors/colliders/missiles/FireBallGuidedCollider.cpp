/*
 * Bursts on touching a foe, hitting within twice its size, and ignores other contacts.
 */
#include "actors/colliders/missiles/FireBallGuidedCollider.h"

REGISTER_COMPONENT(FireBallGuidedCollider)

void FireBallGuidedCollider::OnTriggerEnter(Collider& inOther) {
    if (!FoeOf(inOther)) return;
    HitFoesWithin(2 * Size());
    ShowEffect(endEffectName, 2 * Size());
    DeactiveTrigger();
}
