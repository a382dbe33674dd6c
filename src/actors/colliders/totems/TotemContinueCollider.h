#pragma once

#include "actors/colliders/totems/TotemCollider.h"

/// A turret that fires level shots in volleys at a foe in range.
class TotemContinueCollider : public TotemCollider {
public:
    void SetData(const HitPtr& inData) override;

protected:
    virtual void Shoot(const Vec3& inTarget);
    /// Spawns one shot at the muzzle.
    void Launch(const Quat& inRotation);

    Ref<SceneObject> shotPos;

private:
    Routine Cor_CheckAttack();

    std::string instanceAttackName;  // the shots' template
    float attackDelay = 0;           // between searches
    float checkDistance = 0;
    int groupShotCount = 1;
    float groupShotDelay = 2;               // extra pause after a volley
    Ref<SceneObject> attackDistanceEffect;  // a circle of diameter 1 in its xy plane
    HitPtr instanceAttackData;              // shared by the shots of one use

    COMPONENT(TotemContinueCollider, TotemCollider, shotPos, instanceAttackName, attackDelay, checkDistance,
              groupShotCount, groupShotDelay, attackDistanceEffect)
};
