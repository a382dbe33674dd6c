#pragma once

#include <optional>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"

/// The six planes of what a matrix shows.
class Frustum {
public:
    explicit Frustum(const Mat4& inViewProjection);

    bool Meets(const Bounds& inBounds) const;

private:
    Vec4 planes[6];
};

/// The light in which one camera sees its layers in this frame.
struct Lighting {
    static constexpr int MostLampsPerMesh = 4;

    struct Lamps {
        Vec4 places[MostLampsPerMesh] = {};  // w: 1 / range squared
        Vec4 colors[MostLampsPerMesh] = {};
        int count = 0;
    };

    explicit Lighting(const Camera& inCamera);

    /// The point lights that matter most to a mesh.
    Lamps LampsFor(const Bounds& inBounds) const;
    /// Sets toShadow and shadowTexel, so that a shadow map of that size covers the ground in view.
    void AimShadows(const Camera& inCamera, int inMapSize);
    /// Whether a caster's shadow can fall on anything in view between the lowest and highest ground. After AimShadows.
    bool CastsIntoView(const Bounds& inCaster) const;

    Vec3 toSun, sunColor;
    Vec3 ambientUp, ambientDown;
    Vec3 fogColor{0}, skyColor{0};
    float fogStart = 0, fogDensity = 0;
    ShadowMode shadows = ShadowMode::None;
    float shadowDistance = 0;
    Mat4 toShadow{1};
    float shadowTexel = 0;  // in world units

private:
    struct Lamp {
        Vec3 position, color;
        float range;
    };

    std::vector<Lamp> lamps;
    // Set by AimShadows
    std::optional<Frustum> view;
    Bounds ground;  // around what is seen between the lowest and the highest ground
};
