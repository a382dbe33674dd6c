#pragma once

#include "actors/AActorBase.h"

/// A show model. Its `parts` come with the scene.
class LoadByNameActor final : public AActorBase {
public:
    void StartInit() { ChangeParts(loadUnit); }

    std::string loadUnit;  // a model's name

    COMPONENT(LoadByNameActor, AActorBase, loadUnit)
};
