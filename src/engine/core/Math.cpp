/*
 * Does the arithmetic for colours, boxes, vectors and rotations, without any shared state.
 * UnitOrZero turns vectors too short to divide by into zero, and Angle and LookRotation test for
 * that zero. Euler and EulerAngles are a pair: a change to the turn order in one needs the same
 * change in the other.
 */
#include "engine/core/Math.h"

#include <charconv>
#include <climits>

namespace {

constexpr float ShortestDirection = 1e-5f;

template <class Vector>
Vector UnitOrZero(const Vector& inVector) {
    const float length = glm::length(inVector);
    return length > ShortestDirection ? inVector / length : Vector{0};
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view inText) {
    uint32_t bits = 0;
    const char* end = inText.data() + inText.size();
    if (inText.size() != 6 && inText.size() != 8) return std::nullopt;
    // Stopping short of the end means a character that is no hex digit. Eight digits at most
    // always fit in 32 bits.
    if (std::from_chars(inText.data(), end, bits, 16).ptr != end) return std::nullopt;
    // "FF800080" splits into the colour FF8000 and the alpha 80, which is 128 / 255, about 0.5.
    return inText.size() == 6 ? Hex(bits) : Hex(bits >> 8, float(bits & 255) / 255);
}

Bounds Bounds::Transformed(const Mat4& inMatrix) const {
    const Vec3 center = inMatrix * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    Vec3 reach{0};
    // Each column is where one box axis ends up, so adding absolute values gives the new half size
    // without visiting eight corners. A half size of (1, 2, 3) turned 90 degrees about z becomes
    // (2, 1, 3). Translation affects only the centre.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(inMatrix[axis])) * half[axis];
    return {center - reach, center + reach};
}

bool Bounds::Crosses(const Vec3& inFrom, const Vec3& inTo) const {
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = inFrom[axis], along = inTo[axis] - inFrom[axis];
        // A segment that hardly moves along this axis would divide by almost zero; it only has to
        // start between the two faces.
        if (std::abs(along) < 1e-6f) {
            if (start < min[axis] || start > max[axis]) return false;
            continue;
        }
        const float near = (min[axis] - start) / along, far = (max[axis] - start) / along;
        // enter and leave are fractions of the segment. Going from -2 to 2 through a box from -1
        // to 1 gives 0.25 and 0.75. The inner min and max sort the faces when the segment runs
        // backwards.
        enter = std::max(enter, std::min(near, far));
        leave = std::min(leave, std::max(near, far));
        if (enter > leave) return false;
    }
    return true;
}

int RoundToInt(float inValue) {
    if (std::isnan(inValue)) return 0;
    // The clamp is done in double because float cannot hold INT_MAX exactly.
    return int(std::clamp<double>(std::nearbyint(inValue), INT_MIN, INT_MAX));
}

Vec3 Lerp(const Vec3& inFrom, const Vec3& inTo, float inT) {
    return inFrom + (inTo - inFrom) * Clamp01(inT);
}

Color Lerp(const Color& inFrom, const Color& inTo, float inT) {
    return {Lerp(inFrom.r, inTo.r, inT), Lerp(inFrom.g, inTo.g, inT), Lerp(inFrom.b, inTo.b, inT),
            Lerp(inFrom.a, inTo.a, inT)};
}

Quat Slerp(const Quat& inFrom, const Quat& inTo, float inT) {
    return glm::normalize(glm::slerp(inFrom, inTo, Clamp01(inT)));
}

Vec3 MoveTowards(const Vec3& inFrom, const Vec3& inTo, float inMaxStep) {
    return Distance(inFrom, inTo) <= inMaxStep ? inTo : inFrom + Normalized(inTo - inFrom) * inMaxStep;
}

Vec3 Normalized(const Vec3& inVector) {
    return UnitOrZero(inVector);
}

Vec2 Normalized(const Vec2& inVector) {
    return UnitOrZero(inVector);
}

float Distance(const Vec3& inA, const Vec3& inB) {
    return glm::length(inA - inB);
}

float Angle(const Vec3& inA, const Vec3& inB) {
    const Vec3 a = Normalized(inA), b = Normalized(inB);
    if (a == Vec3{0} || b == Vec3{0}) return 0;
    // Rounding can push the dot product of unit vectors just past 1, where acos gives NaN.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f)));
}

Quat Euler(const Vec3& inDegrees) {
    const Vec3 half = glm::radians(inDegrees) * 0.5f;
    const Vec3 s = glm::sin(half), c = glm::cos(half);
    // The rightmost factor acts first.
    return Quat(c.y, 0, s.y, 0) * Quat(c.x, s.x, 0, 0) * Quat(c.z, 0, 0, s.z);
}

Vec3 EulerAngles(const Quat& inRotation) {
    const glm::mat3 basis = glm::mat3_cast(inRotation);
    const Vec3 right = basis[0], up = basis[1], forward = basis[2];
    const float level = std::hypot(forward.x, forward.z);
    // With Euler's order, forward.y is -sin(x), while right.y and up.y are sin(z) and cos(z), both
    // scaled by cos(x). As level is not negative, x stays within 90 degrees of zero.
    Vec3 radians{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)};
    // Looking straight up or down, yaw and roll are one turn; it is given as yaw.
    if (level < 1e-4f) radians.y = std::atan2(-right.z, right.x), radians.z = 0;

    Vec3 degrees = glm::degrees(radians);
    // fmod keeps the sign, hence the added turn: -90 becomes 270, and 0 becomes 360 and then 0.
    for (int axis = 0; axis < 3; ++axis) degrees[axis] = std::fmod(degrees[axis] + 360, 360.0f);
    return degrees;
}

Quat AngleAxis(float inDegrees, const Vec3& inAxis) {
    return glm::normalize(glm::angleAxis(glm::radians(inDegrees), Normalized(inAxis)));
}

Quat LookRotation(const Vec3& inForward, const Vec3& inUp) {
    const Vec3 forward = Normalized(inForward);
    if (forward == Vec3{0}) return NoRotation;
    Vec3 right = Normalized(glm::cross(inUp, forward));
    // Looking along inUp leaves no sideways direction, so a fixed axis is used. With the default
    // up and a forward of (0, 1, 0), right is +x and the up column becomes (0, 0, -1).
    if (right == Vec3{0}) right = std::abs(forward.x) < 0.9f ? Axis::Right : Axis::Forward;
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}
