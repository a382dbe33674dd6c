#pragma once

#include "actors/colliders/totems/TotemContinueCollider.h"

/// A turret that fires a fan of three shots at a time.
class TotemMultiShotCollider final : public TotemContinueCollider {
    void Shoot(const Vec3& inTarget) override;

    COMPONENT(TotemMultiShotCollider, TotemContinueCollider)
};
