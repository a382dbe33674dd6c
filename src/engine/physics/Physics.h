#pragma once

#include "engine/physics/Collider.h"

struct RayHit {
    Collider* collider;
    Vec3 point;
    Vec3 normal;
    float distance;
};

/// Queries see the colliders, triggers too, where they are now, and list them in the order they were enabled.
namespace Physics {

std::vector<Collider*> OverlapSphere(const Vec3& inCenter, float inRadius, LayerMask inMask = LayerMask::All());
std::vector<Collider*> OverlapBox(const Vec3& inCenter, const Vec3& inHalfSize, const Quat& inRotation,
                                  LayerMask inMask = LayerMask::All());
std::optional<RayHit> Raycast(const Ray& inRay, float inMaxDistance, LayerMask inMask = LayerMask::All());

/// Reports trigger entries and exits; once per fixed step.
void StepContacts();

}  // namespace Physics
