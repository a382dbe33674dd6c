#pragma once

#include "actors/colliders/AttackCollider.h"

/// A body that explodes on the first foe or wall it meets.
class ExplosionCollider final : public AttackCollider {
public:
    void OnTriggerEnter(Collider& inOther) override;

private:
    std::string endEffectName;

    COMPONENT(ExplosionCollider, AttackCollider, endEffectName)
};
