#pragma once

#include "actors/colliders/AttackCollider.h"

/// A projectile that homes on the attacker's nearest enemy and ends at the first foe it touches.
class GuidedCollider : public AttackCollider {
public:
    void SetData(const HitPtr& inData) override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& inOther) override;

private:
    Routine Cor_DetectEnemy();

    float moveSpeed = 0;
    float rotationSpeed = 0;  // share of the remaining turn made a second
    Ref<AActorBase> target;

    COMPONENT(GuidedCollider, AttackCollider, moveSpeed, rotationSpeed)
};
