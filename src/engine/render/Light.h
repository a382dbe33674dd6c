#pragma once

#include "engine/scene/LiveList.h"

enum class ShadowMode { None, Hard, Soft };
BOOST_DESCRIBE_ENUM(ShadowMode, None, Hard, Soft)

/// A camera uses the brightest directional light, which shines along +z, and the point lights nearest to each mesh.
/// A camera without a directional light gets a plain one from over its
/// shoulder.
class Light final : public Component {
public:
    enum class Type { Directional, Point };
    BOOST_DESCRIBE_NESTED_ENUM(Type, Directional, Point)

    static LiveList<Light>& All();

    void OnEnable() override { All().Add(*this); }

    Type type = Type::Point;
    Color color;
    float intensity = 1;
    float range = 15;
    float flicker = 0;                      // share of the intensity
    ShadowMode shadows = ShadowMode::None;  // directional only; for the main camera

    COMPONENT(Light, Component, type, color, intensity, range, flicker, shadows)
};
