/*
 * Flies forward each frame through MoveCollider::Advance, without turning.
 */
#include "actors/colliders/missiles/RangeCollider.h"

#include "actors/colliders/missiles/MoveCollider.h"

REGISTER_COMPONENT(RangeCollider)

void RangeCollider::OnFrame() {
    MoveCollider::Advance(Object(), moveSpeed);
}
