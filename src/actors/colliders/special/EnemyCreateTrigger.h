#pragma once

#include "actors/colliders/AttackCollider.h"

/// Summons a pack of the unit that the attacker's current skill names as its category.
class EnemyCreateTrigger final : public AttackCollider {
public:
    void SetData(const HitPtr& inData) override;
    void OnTriggerEnter(Collider&) override {}

private:
    void CreateEnemey();

    COMPONENT(EnemyCreateTrigger, AttackCollider)
};
