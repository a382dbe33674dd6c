#pragma once

#include "actors/colliders/totems/TotemCollider.h"

/// A spike that strikes whatever steps on it, and spends its budget on re-arming.
class TotemSpikeCollider final : public TotemCollider {
public:
    void SetData(const HitPtr& inData) override;
    void OnTriggerEnter(Collider& inOther) override;

private:
    Routine Cor_InitSpike();
    Routine Cor_ShowSpike();

    float delayTime = 0.1f;     // seconds to grow
    float hitDelayTime = 0.5f;  // to re-arm, at attack speed 1
    Ref<Collider> dotCollider;
    Ref<SceneObject> spikeObject;
    Vec3 hidePos{0};
    Vec3 showPos{0};

    COMPONENT(TotemSpikeCollider, TotemCollider, delayTime, hitDelayTime, dotCollider, spikeObject, hidePos, showPos)
};
