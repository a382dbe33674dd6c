#pragma once

#include "actors/AUnitActor.h"

/// An actor that speaks and plays clips but never fights. DialogActorInit stands in for the three set-up steps.
class ADialogActor : public AUnitActor {
public:
    virtual void DialogActorInit();

    Ref<SceneObject> defaultObject;  // the body
    std::string model;               // the voxels that DialogActorInit fills `parts` with, if any

    COMPONENT(ADialogActor, AUnitActor, defaultObject, model)
};
