#pragma once

#include "actors/colliders/DotDamageCollider.h"

/// A pulsing area under a totem that drops in.
class TotemSkillCollider final : public DotDamageCollider {
public:
    void SetData(const HitPtr& inData) override;

private:
    Routine Cor_ShowTotem();

    Ref<SceneObject> trapObject;
    float trapShowTime = 0;  // seconds of the drop

    COMPONENT(TotemSkillCollider, DotDamageCollider, trapObject, trapShowTime)
};
