/*
 * Reports an entry, then hides its object so that it reports once.
 */
#include "stages/intro/IntroGameWallTrigger.h"

#include "stages/intro/IntroGameManager.h"

REGISTER_COMPONENT(IntroGameWallTrigger)

void IntroGameWallTrigger::OnEnter(Collider&) {
    introManager->OnWallTrigger();
    Object().Hide();
}
