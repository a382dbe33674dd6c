#pragma once

#include "actors/colliders/AttackCollider.h"

/// A strike that lands after a warning delay.
class DelayCollider final : public AttackCollider {
public:
    void SetData(const HitPtr& inData) override;
    bool IsAwaited() const override { return !attackObject->IsShown(); }

private:
    Routine Cor_CheckDelay();

    Ref<SceneObject> attackObject;  // shown when the delay ends
    float delayTime = 0.1f;
    float attackSpeed = 0.1f;  // seconds to grow to full size

    COMPONENT(DelayCollider, AttackCollider, attackObject, delayTime, attackSpeed)
};
