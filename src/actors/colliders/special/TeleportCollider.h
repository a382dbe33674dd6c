#pragma once

#include "actors/colliders/AttackCollider.h"

/// A probe that puts its attacker behind the first foe it touches. It deals no hit.
class TeleportCollider final : public AttackCollider {
public:
    void OnTriggerEnter(Collider& inOther) override;

    COMPONENT(TeleportCollider, AttackCollider)
};
