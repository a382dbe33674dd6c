/*
 * Sets up the default body while no parts exist, then hides its hitboxes.
 */
#include "actors/AHeroWorldActor.h"

REGISTER_COMPONENT(AHeroWorldActor)

void AHeroWorldActor::MakeDefaultParts() {
    if (!parts.empty()) return;
    TakeActorIndex();
    AttachDefaultModel();
    for (SceneObject* hitbox : FindHitboxes()) hitbox->Hide();
}
