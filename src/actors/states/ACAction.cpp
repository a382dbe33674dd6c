/*
 * Plays the configured clip and raises NextState once the actor reports no clip playing.
 */
#include "actors/states/ACAction.h"

REGISTER_COMPONENT(ACAction)

void ACAction::Enter() {
    aiActor->PlayAnim(actionName, animMode);
}

void ACAction::Update() {
    if (!aiActor->IsPlayAnim()) Signal(AiParam::NextState);
}
