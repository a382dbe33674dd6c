#pragma once

#include "actors/colliders/AttackCollider.h"

/// An area that hits everything inside it in pulses.
class DotDamageCollider : public AttackCollider {
public:
    void SetData(const HitPtr& inData) override;
    void OnTriggerEnter(Collider& inOther) override;

private:
    Routine Cor_CheckHitCount();

    float delayTime = 0.1f;     // seconds to grow, before the first pulse
    float hitDelayTime = 0.5f;  // between pulses at attack speed 1
    float endDelayTime = 0.5f;  // from the last pulse until it shrinks
    Ref<Collider> dotCollider;

    COMPONENT(DotDamageCollider, AttackCollider, delayTime, hitDelayTime, endDelayTime, dotCollider)
};
