#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string_view>

// Space is left-handed: +x right, +y up, +z forward. Angles are degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr Quat NoRotation{1, 0, 0, 0};

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Axis

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(uint32_t inRgb, float inAlpha = 1) {
        return {float(inRgb >> 16 & 255) / 255, float(inRgb >> 8 & 255) / 255, float(inRgb & 255) / 255, inAlpha};
    }
    /// From "RRGGBB" or "RRGGBBAA".
    static std::optional<Color> Parse(std::string_view inText);

    constexpr Color WithAlpha(float inAlpha) const { return {r, g, b, inAlpha}; }
    constexpr Color operator*(const Color& inOther) const {
        return {r * inOther.r, g * inOther.g, b * inOther.b, a * inOther.a};
    }
    bool operator==(const Color&) const = default;
};

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    /// Clamps and truncates.
    static constexpr Color32 From(const Color& inColor) {
        constexpr auto byte = [](float inValue) { return uint8_t(std::clamp(inValue, 0.0f, 1.0f) * 255); };
        return {byte(inColor.r), byte(inColor.g), byte(inColor.b), byte(inColor.a)};
    }
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min{0}, max{0};

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    void Include(const Vec3& inPoint) { min = glm::min(min, inPoint), max = glm::max(max, inPoint); }
    Bounds Transformed(const Mat4& inMatrix) const;
    /// Whether the segment from inFrom to inTo passes through the box.
    bool Crosses(const Vec3& inFrom, const Vec3& inTo) const;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = Axis::Forward;

    Vec3 At(float inDistance) const { return origin + direction * inDistance; }
};

/// Halves go to the even neighbour; values beyond the range of int saturate.
int RoundToInt(float inValue);

inline float Clamp01(float inValue) {
    return std::clamp(inValue, 0.0f, 1.0f);
}

// The blends clamp their factor to [0, 1].
inline float Lerp(float inFrom, float inTo, float inT) {
    return inFrom + (inTo - inFrom) * Clamp01(inT);
}
Vec3 Lerp(const Vec3& inFrom, const Vec3& inTo, float inT);
Color Lerp(const Color& inFrom, const Color& inTo, float inT);
Quat Slerp(const Quat& inFrom, const Quat& inTo, float inT);
Vec3 MoveTowards(const Vec3& inFrom, const Vec3& inTo, float inMaxStep);

/// Zero for a vector too short to have a direction.
Vec3 Normalized(const Vec3& inVector);
Vec2 Normalized(const Vec2& inVector);
float Distance(const Vec3& inA, const Vec3& inB);
/// Between 0 and 180; 0 when either vector is zero.
float Angle(const Vec3& inA, const Vec3& inB);
inline Vec3 Flat(const Vec3& inVector) {
    return {inVector.x, 0, inVector.z};
}

/// Turns about z, then x, then y.
Quat Euler(const Vec3& inDegrees);
inline Quat Euler(float inX, float inY, float inZ) {
    return Euler(Vec3{inX, inY, inZ});
}
/// The inverse of Euler, each angle in [0, 360).
Vec3 EulerAngles(const Quat& inRotation);
Quat AngleAxis(float inDegrees, const Vec3& inAxis);
/// The rotation whose +z is the given direction; none for a zero direction.
Quat LookRotation(const Vec3& inForward, const Vec3& inUp = Axis::Up);
