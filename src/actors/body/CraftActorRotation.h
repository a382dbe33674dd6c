#pragma once

#include "engine/scene/Component.h"

class AActorBase;

/// Angles the craft hero's model toward the camera. Disabling it takes it off the model.
class CraftActorRotation final : public Component {
public:
    void SetInit(AActorBase* inActor);
    void OnDisable() override;

private:
    Routine Cor_CheckDirection();

    Ref<AActorBase> actor;

    COMPONENT(CraftActorRotation, Component)
};
