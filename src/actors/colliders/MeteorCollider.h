#pragma once

#include "actors/colliders/AttackCollider.h"

/// A body that falls from the sky and hits only where it lands.
class MeteorCollider final : public AttackCollider {
public:
    void SetData(const HitPtr& inData) override;
    void OnTriggerEnter(Collider&) override {}

private:
    Routine Cor_MoveEffect();

    Ref<SceneObject> meteorObj;
    Ref<SceneObject> startEffect;
    Ref<SceneObject> endEffect;

    COMPONENT(MeteorCollider, AttackCollider, meteorObj, startEffect, endEffect)
};
