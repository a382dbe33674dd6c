#pragma once

#include "actors/colliders/AttackCollider.h"

/// A projectile that flies straight on.
class RangeCollider final : public AttackCollider {
public:
    void OnFrame() override;

private:
    float moveSpeed = 0;

    COMPONENT(RangeCollider, AttackCollider, moveSpeed)
};
