/*
 * Plays the death clip once and raises no signal of its own.
 */
#include "actors/states/ACDie.h"

REGISTER_COMPONENT(ACDie)

void ACDie::Enter() {
    aiActor->PlayAnim("Die_hero", WrapMode::Once);
}
