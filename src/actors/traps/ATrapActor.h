#pragma once

#include "actors/AUnitActor.h"

/// A trap is a unit only so that its hits have an attack power. InitTrap stands in for the three set-up steps.
class ATrapActor : public AUnitActor {
public:
    virtual void InitTrap();

    int trapUnitID = 0;  // set before InitTrap

    /// Half the size of the box round a trap that its blow strikes.
    static constexpr Vec3 HitHalfSize{4};

protected:
    void MakeHitData(const std::string& inHitAnimName, SceneObject* inAttackTr);
    bool IsTarget(const Collider& inOther) const;
    /// Hits every living target in the box around the trap.
    void HitArea();

    HitPtr hitData;  // the same for every hit

    COMPONENT(ATrapActor, AUnitActor, trapUnitID)
};
