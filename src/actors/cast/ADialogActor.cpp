/*
 * Sets the actor up in one call: the animation controller is bound before its object is taken, and
 * a hudTransform already set is kept.
 */
#include "actors/cast/ADialogActor.h"

#include "actors/events/AnimEventController.h"
#include "data/helpers/ObjectFunctions.h"

REGISTER_COMPONENT(ADialogActor)

void ADialogActor::DialogActorInit() {
    TakeActorIndex();
    myTransform = &Object();
    BindAnimController();
    rootMotionTransform = &animEventContoller->Object();
    if (!hudTransform) hudTransform = StaticFunction::FindChildrenTransform(&Object(), "Hud_Pivot");
    if (!model.empty()) ChangeParts(model);
}
