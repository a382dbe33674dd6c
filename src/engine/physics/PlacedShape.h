#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

class Collider;
struct Mesh;

/// A collider's shape where it stands in the world now, or the shape of a query.
struct PlacedShape {
    enum class Form { None, Box, Capsule, Hull, Triangles };  // a sphere is a capsule without length

    struct Hit {
        float distance;
        Vec3 normal;
    };

    /// Form::None for a collider without a mesh or scaled to nothing; it touches nothing.
    static PlacedShape Of(const Collider& inCollider);
    static PlacedShape Box(const Vec3& inCenter, const Vec3& inHalfSize, const Quat& inRotation);
    static PlacedShape Capsule(const Vec3& inCenter, float inRadius, float inHalfLength, const Quat& inRotation);

    bool Overlaps(const PlacedShape& inOther) const;
    /// A ray that starts inside does not hit.
    std::optional<Hit> Cast(const Ray& inRay, float inMaxDistance) const;
    /// The surface in world space, three points to a triangle. A capsule gives a prism around itself.
    std::vector<Vec3> Surface() const;

    Form form = Form::None;
    Bounds bounds;
    Vec3 center{0};  // of a mesh: its origin
    Quat rotation = NoRotation;
    Vec3 extent{0};  // box: half its size; capsule: radius and half the length between the caps; mesh: its scale
    const Mesh* mesh = nullptr;
};
