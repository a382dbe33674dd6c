/*
 * Plays the dive clip with the actor immune, and raises no signal.
 */
#include "actors/states/hero/ACEnterPortal.h"

REGISTER_COMPONENT(ACEnterPortal)

void ACEnterPortal::Enter() {
    aiActor->PlayAnim("DiveInto_Hero", WrapMode::Once);
    aiActor->isImmune = true;
}
