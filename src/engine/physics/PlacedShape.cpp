/*
 * Turns a collider, or a bare box or capsule, into a shape in world space, and tests such shapes
 * with Bullet's narrow phase without keeping a Bullet world. Overlaps and Cast first compare
 * bounds, then let AnyPiece build short-lived convex pieces for the exact test; Surface gives
 * triangles instead. The meaning of extent goes with the form: half sizes for a box, radius and
 * half the length between the cap centres for a capsule, scale for a mesh. The mesh is held by a
 * plain pointer, so it has to outlive the placed shape.
 */
#include "engine/physics/PlacedShape.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/Collider.h"

namespace {

constexpr float VanishingScale = 1e-5f;
constexpr int PrismSides = 12;

btVector3 ToBullet(const Vec3& inVector) {
    return {inVector.x, inVector.y, inVector.z};
}

btTransform PoseOf(const PlacedShape& inShape) {
    const Quat& turn = inShape.rotation;
    return btTransform({turn.x, turn.y, turn.z, turn.w}, ToBullet(inShape.center));
}

bool BoundsMeet(const Bounds& inA, const Bounds& inB) {
    return inA.min.x <= inB.max.x && inB.min.x <= inA.max.x && inA.min.z <= inB.max.z && inB.min.z <= inA.max.z &&
           inA.min.y <= inB.max.y && inB.min.y <= inA.max.y;
}

/// Whether the test holds for any of the convex pieces that the shape consists of. Only round pieces have a margin.
template <class Test>
bool AnyPiece(const PlacedShape& inShape, Test&& inTest) {
    const auto sharp = [&](btConvexShape& ioPiece) {
        // Without a margin the core that the solver measures is the whole piece, with its corners
        // sharp.
        ioPiece.setMargin(0);
        return inTest(ioPiece);
    };
    const auto vertex = [&](int inIndex) { return ToBullet(inShape.mesh->vertices[inIndex] * inShape.extent); };

    switch (inShape.form) {
        case PlacedShape::Form::None: break;
        case PlacedShape::Form::Box: {
            btBoxShape box(ToBullet(inShape.extent));
            return sharp(box);
        }
        case PlacedShape::Form::Capsule: {
            // Bullet wants the full length between the cap centres: radius 0.5 and half length 0.5
            // make a capsule 2 high.
            btCapsuleShape capsule(inShape.extent.x, 2 * inShape.extent.y);
            return inTest(capsule);
        }
        case PlacedShape::Form::Hull: {
            btConvexHullShape hull;
            // False skips recomputing the hull's own box after each point, which would go over all
            // the points so far.
            for (int i = 0; i < std::ssize(inShape.mesh->vertices); ++i) hull.addPoint(vertex(i), false);
            return sharp(hull);
        }
        case PlacedShape::Form::Triangles: {
            const std::vector<int>& corners = inShape.mesh->triangles;
            // Leftover indices that make no full triangle are ignored.
            for (size_t i = 0; i + 2 < corners.size(); i += 3) {
                btTriangleShape triangle(vertex(corners[i]), vertex(corners[i + 1]), vertex(corners[i + 2]));
                if (sharp(triangle)) return true;
            }
        }
    }
    return false;
}

/// An upright prism around the origin; the outline runs clockwise seen from above.
std::vector<Vec3> PrismSurface(const std::vector<Vec3>& inOutline, float inHalfHeight) {
    // Each edge of the outline gives four triangles: one in the top, one in the bottom and two for
    // the side. The caps fan out from the axis, so the outline has to surround it. A box's 4 edges
    // come to 48 points.
    const Vec3 up = Axis::Up * inHalfHeight;
    std::vector<Vec3> points;
    for (size_t i = 0; i < inOutline.size(); ++i) {
        const Vec3 a = inOutline[i], b = inOutline[(i + 1) % inOutline.size()];
        points.insert(points.end(), {up, a + up, b + up, -up, b - up, a - up});
        points.insert(points.end(), {a + up, a - up, b - up, a + up, b - up, b + up});
    }
    return points;
}

}  // namespace

PlacedShape PlacedShape::Of(const Collider& inCollider) {
    const SceneObject& object = inCollider.Object();
    const Mat4& world = object.WorldMatrix();
    const Vec3 center = world * Vec4(inCollider.center, 1);
    const Vec3 scale{glm::length(world[0]), glm::length(world[1]), glm::length(world[2])};
    const float largest = std::max({scale.x, scale.y, scale.z});
    const PlacedShape nothing{.bounds = {center, center}};
    // Scaled to almost nothing, a collider keeps only the single point of its centre as bounds.
    if (largest < VanishingScale) return nothing;

    const std::type_info& type = typeid(inCollider);
    if (type == typeid(CapsuleCollider)) {
        const auto& capsule = static_cast<const CapsuleCollider&>(inCollider);
        const float radius = capsule.radius * std::max(scale.x, scale.z);
        // Height 2 and radius 0.5 leave a half length of 0.5 at scale 1. Squashed to 0.4 along y
        // it would be 0.4 - 0.5, below zero, so it is held at 0 and a sphere of radius 0.5
        // remains.
        return Capsule(center, radius, std::max(0.0f, capsule.height * scale.y / 2 - radius), object.Rotation());
    }
    if (type == typeid(BoxCollider))
        return Box(center, static_cast<const BoxCollider&>(inCollider).size * scale / 2.0f, object.Rotation());
    if (type == typeid(SphereCollider))
        return Capsule(center, static_cast<const SphereCollider&>(inCollider).radius * largest, 0, NoRotation);

    const auto* meshed = dynamic_cast<const MeshCollider*>(&inCollider);
    if (!meshed || !meshed->mesh) return nothing;
    // The collider's center is added before the world transform, to agree with the pieces, whose
    // vertices are scaled and turned about that center's place in the world.
    const Bounds local{meshed->mesh->bounds.min + meshed->center, meshed->mesh->bounds.max + meshed->center};
    return {meshed->convex ? Form::Hull : Form::Triangles,
            local.Transformed(world),
            center,
            object.Rotation(),
            object.WorldScale(),
            meshed->mesh.get()};
}

PlacedShape PlacedShape::Box(const Vec3& inCenter, const Vec3& inHalfSize, const Quat& inRotation) {
    // A negative size, as from a mirrored box, would turn the bounds inside out.
    const Vec3 half = glm::abs(inHalfSize);
    const glm::mat3 axes = glm::mat3_cast(inRotation);
    // The reach along each world axis sums what the three turned half sides contribute. Half sizes
    // (2, 1, 1) turned 90 degrees about y reach (1, 1, 2).
    const Vec3 reach = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    return {Form::Box, {inCenter - reach, inCenter + reach}, inCenter, inRotation, half};
}

PlacedShape PlacedShape::Capsule(const Vec3& inCenter, float inRadius, float inHalfLength, const Quat& inRotation) {
    // Only the line between the cap centres depends on the rotation; the radius adds the same to
    // each axis.
    const Vec3 reach = glm::abs(inRotation * Axis::Up) * inHalfLength + inRadius;
    return {Form::Capsule, {inCenter - reach, inCenter + reach}, inCenter, inRotation, {inRadius, inHalfLength, 0}};
}

bool PlacedShape::Overlaps(const PlacedShape& inOther) const {
    // Spares building the Bullet pieces for shapes that are plainly apart. Bounds that just touch
    // go on to the exact test.
    if (!BoundsMeet(bounds, inOther.bounds)) return false;

    const btTransform pose = PoseOf(*this), otherPose = PoseOf(inOther);
    return AnyPiece(*this, [&](const btConvexShape& inPiece) {
        return AnyPiece(inOther, [&](const btConvexShape& inOtherPiece) {
            btGjkEpaSolver2::sResults cores;  // the pieces without their margins
            const bool areCoresApart =
                btGjkEpaSolver2::Distance(&inPiece, pose, &inOtherPiece, otherPose, ToBullet(Axis::Right), cores);
            // Distance returns false when the cores themselves overlap. Otherwise the gap between
            // them is held against the margins: spheres of radius 1 and 2 have points for cores,
            // and touch up to 3 apart.
            return !areCoresApart || cores.distance <= inPiece.getMargin() + inOtherPiece.getMargin();
        });
    });
}

std::optional<PlacedShape::Hit> PlacedShape::Cast(const Ray& inRay, float inMaxDistance) const {
    // Bullet reports a share of the ray's length, so a short ray is a precise one.
    const float length = std::min(inMaxDistance, Distance(inRay.origin, bounds.Center()) + glm::length(bounds.Size()));
    // Expects a unit direction. The length reaches past the shape whichever way the ray points:
    // for bounds 2 wide on each axis, 100 away, it is about 103.5 even when the limit is 10000.
    const Vec3 end = inRay.At(length);
    if (!BoundsMeet(bounds, {glm::min(inRay.origin, end), glm::max(inRay.origin, end)})) return std::nullopt;

    const btTransform from(btQuaternion::getIdentity(), ToBullet(inRay.origin));
    const btTransform to(btQuaternion::getIdentity(), ToBullet(end));
    btCollisionWorld::ClosestRayResultCallback nearest(from.getOrigin(), to.getOrigin());
    btCollisionObject body;
    AnyPiece(*this, [&](btConvexShape& inPiece) {
        body.setCollisionShape(&inPiece);
        btCollisionWorld::rayTestSingle(from, to, &body, &inPiece, PoseOf(*this), nearest);
        // Going on through the remaining pieces lets the callback keep the closest hit, not just
        // the first found.
        return false;
    });
    if (!nearest.hasHit()) return std::nullopt;
    const btVector3& normal = nearest.m_hitNormalWorld;
    // The fraction is a share of the shortened ray, so it is multiplied by that length and not by
    // inMaxDistance.
    return Hit{nearest.m_closestHitFraction * length, {normal.x(), normal.y(), normal.z()}};
}

std::vector<Vec3> PlacedShape::Surface() const {
    std::vector<Vec3> points;
    if (form == Form::Box) {
        const float x = extent.x, z = extent.z;
        points = PrismSurface({{-x, 0, z}, {x, 0, z}, {x, 0, -z}, {-x, 0, -z}}, extent.y);
    } else if (form == Form::Capsule) {
        std::vector<Vec3> ring;
        // The corners lie on the circle, 30 degrees apart, so the flat sides between them run
        // slightly inside it.
        for (int i = 0; i < PrismSides; ++i)
            ring.push_back(Euler(0, 360.0f * i / PrismSides, 0) * Axis::Forward * extent.x);
        // The prism stands as high as the capsule with its caps, and does not round off toward the
        // ends.
        points = PrismSurface(ring, extent.x + extent.y);
    } else if (mesh) {
        // A convex collider gives its mesh's own triangles here, dents included, not those of the
        // hull.
        for (const int corner : mesh->triangles) points.push_back(mesh->vertices[corner] * extent);
    }
    for (Vec3& point : points) point = center + rotation * point;
    return points;
}
