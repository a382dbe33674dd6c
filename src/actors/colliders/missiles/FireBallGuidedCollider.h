#pragma once

#include "actors/colliders/missiles/GuidedCollider.h"

/// A homing projectile that bursts over twice its size.
class FireBallGuidedCollider final : public GuidedCollider {
public:
    void OnTriggerEnter(Collider& inOther) override;

private:
    std::string endEffectName;

    COMPONENT(FireBallGuidedCollider, GuidedCollider, endEffectName)
};
