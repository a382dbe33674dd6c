#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

/// A shape that queries find and triggers notice while it is live. It follows its object, scale included, and pushes
/// nothing. A contact needs a trigger on one side and layers that touch. It is reported in the fixed step to both
/// objects, and to the trigger's ancestors for as long as they are on its layer. Switching a collider off ends its
/// contacts without an exit, so that all inside enter again when it comes back, even within one frame.
class Collider : public Component {
public:
    /// The live colliders, in the order in which they were enabled.
    static const std::vector<Collider*>& All();

    ~Collider() override;
    void OnEnable() override;
    void OnDisable() override;

    Bounds WorldBounds() const;
    /// A number of its own for each time that a collider is enabled, rising; 0 while it is not live.
    uint64_t Session() const { return session; }

    bool trigger = false;
    Vec3 center{0};

private:
    void Unlist();

    uint64_t session = 0;

    COMPONENT(Collider, Component, trigger, center)
};

class BoxCollider final : public Collider {
public:
    Vec3 size{1};

    COMPONENT(BoxCollider, Collider, size)
};

/// Scales by the object's largest axis.
class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

    COMPONENT(SphereCollider, Collider, radius)
};

/// Stands along y; the height includes the caps.
class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;
    float height = 2;

    COMPONENT(CapsuleCollider, Collider, radius, height)
};

class MeshCollider final : public Collider {
public:
    std::shared_ptr<const Mesh> mesh;
    bool convex = false;

    COMPONENT(MeshCollider, Collider, convex)
};
