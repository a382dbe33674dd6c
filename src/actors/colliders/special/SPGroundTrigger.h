#pragma once

#include "actors/colliders/AttackCollider.h"

/// A patch of ground that opens under a foe, however far away, and hits in pulses.
class SPGroundTrigger final : public AttackCollider {
public:
    void SetData(const HitPtr& inData) override;
    bool IsAwaited() const override { return !lavaTileObject->IsShown(); }

private:
    Routine Cor_CheckHitCount();

    float delayTime = 0.1f;    // from the warning to the tile
    float attackDelay = 0.6f;  // between pulses
    Ref<Collider> dotCollider;
    std::string showEffect;
    Ref<SceneObject> lavaTileObject;

    COMPONENT(SPGroundTrigger, AttackCollider, delayTime, attackDelay, dotCollider, showEffect, lavaTileObject)
};
