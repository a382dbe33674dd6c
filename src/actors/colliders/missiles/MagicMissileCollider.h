#pragma once

#include "actors/colliders/AttackCollider.h"

class MoveCollider;

/// A missile that bounces from foe to foe.
class MagicMissileCollider final : public AttackCollider {
public:
    void SetData(const HitPtr& inData) override;
    void OnTriggerEnter(Collider& inOther) override;

private:
    void SetFlying(bool inFlying);
    Routine Cor_Check();
    void CheckOtherEnemy();

    Ref<Collider> collider;
    Ref<MoveCollider> moveCollider;
    int64_t currentIDX = 0;  // of the actor hit last

    COMPONENT(MagicMissileCollider, AttackCollider, collider, moveCollider)
};
