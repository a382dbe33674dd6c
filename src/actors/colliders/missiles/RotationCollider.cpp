/*
 * Waits, then turns the object each frame by rotationValue times frame time.
 */
#include "actors/colliders/missiles/RotationCollider.h"

REGISTER_COMPONENT(RotationCollider)

Routine RotationCollider::Cor_Rotation() {
    co_await Seconds(waitTime);
    for (;; co_await NextFrame()) Object().Rotate(rotationValue * Time::Delta());
}
