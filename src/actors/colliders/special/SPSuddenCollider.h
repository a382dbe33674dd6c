#pragma once

#include "actors/colliders/AttackCollider.h"

/// Marks the spot where a foe stands and strikes it, again and again.
class SPSuddenCollider final : public AttackCollider {
public:
    void SetData(const HitPtr& inData) override;
    bool IsAwaited() const override { return true; }  // it marks the prey again and again

private:
    Routine Cor_CheckHitCount();
    void Announce(const std::string& inEffect, const std::string& inSound) const;

    float delay = 2;       // from the warning to the strike
    float attackTime = 1;  // between strikes
    Ref<Collider> attackCollider;
    std::string showEffect;    // the warning
    std::string showEffect_2;  // the strike
    std::string showSound;
    std::string showSound_2;

    COMPONENT(SPSuddenCollider, AttackCollider, delay, attackTime, attackCollider, showEffect, showEffect_2, showSound,
              showSound_2)
};
