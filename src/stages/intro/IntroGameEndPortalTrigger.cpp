/*
 * Passes each entry on unchecked; the manager ignores repeats.
 */
#include "stages/intro/IntroGameEndPortalTrigger.h"

#include "stages/intro/IntroGameManager.h"

REGISTER_COMPONENT(IntroGameEndPortalTrigger)

void IntroGameEndPortalTrigger::OnEnter(Collider&) {
    introManager->OnEndPortal();
}
