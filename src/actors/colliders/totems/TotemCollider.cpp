/*
 * Ends a use after remainTime with a sound and dust; subclasses can call Crumble to end it sooner.
 */
#include "actors/colliders/totems/TotemCollider.h"

#include "data/services/SoundManager.h"

REGISTER_COMPONENT(TotemCollider)

Routine TotemCollider::Check_Deactive() {
    co_await Seconds(remainTime);
    Crumble();
}

void TotemCollider::Crumble() {
    SoundManager::Instance().PlaySound("Run_2", 1);
    ShowEffect("DustDirtyPoofSoft", Size());
    DeactiveTrigger();
}
