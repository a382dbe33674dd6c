#pragma once

#include "actors/colliders/AttackCollider.h"

/// What stands on the ground, attacks by itself and ends in a puff of dust.
class TotemCollider : public AttackCollider {
protected:
    Routine Check_Deactive() override;
    void Crumble();

    COMPONENT(TotemCollider, AttackCollider)
};
