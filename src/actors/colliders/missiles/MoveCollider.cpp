/*
 * Moves an object along its own forward direction, scaled by frame time.
 */
#include "actors/colliders/missiles/MoveCollider.h"

REGISTER_COMPONENT(MoveCollider)

void MoveCollider::Advance(SceneObject& ioObject, float inSpeed) {
    ioObject.SetPosition(ioObject.Position() + ioObject.Forward() * inSpeed * Time::Delta());
}
