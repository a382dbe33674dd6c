/*
 * Launches one shot at the target and one 15 degrees to each side of it.
 */
#include "actors/colliders/totems/TotemMultiShotCollider.h"

REGISTER_COMPONENT(TotemMultiShotCollider)

void TotemMultiShotCollider::Shoot(const Vec3& inTarget) {
    const Quat aim = LookRotation(inTarget - shotPos->Position());
    for (const float yaw : {0.0f, 15.0f, -15.0f}) Launch(aim * Euler(0, yaw, 0));
}
