/*
 * Works out the light for one camera and frame. The constructor picks the sun, gathers the lamps
 * in view and takes ambient light, fog and shadow settings from the atmosphere. LampsFor then
 * chooses lamps for a mesh from that list. For shadows, AimShadows fits the map to the ground in
 * view and stores the view, ground and texel size that CastsIntoView reads, so it must run first.
 */
#include "engine/render/gl/Lighting.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Atmosphere.h"

namespace {

constexpr float ShadowSizeStep = 16;  // the map's extent changes in steps, or its edges would crawl
constexpr float CasterReach = 120;    // how far toward the sun a caster may stand
constexpr float LowestReceiver = -4;
constexpr float HighestReceiver = 14;
constexpr float LookupReachInTexels = 4;  // a shadow's lookup is offset along the normal, and smoothed
constexpr float LowestSun = 0.1f;         // the height of the way to the sun under which shadows run too far to bound

Vec3 Rgb(const Color& inColor) {
    return {inColor.r, inColor.g, inColor.b};
}

float Flickered(const Light& inLight, const Vec3& inPosition) {
    // Time is wrapped before it becomes a float, which would lose the fine steps of a large
    // number. The position shifts the phase, so that lamps side by side do not flicker in step.
    const float phase = float(std::fmod(Time::Now(), 1000)) + inPosition.x * 0.7f + inPosition.z * 1.3f;
    // The mean of two sines stays within -1 and 1: intensity 2 with flicker 0.2 moves between 1.6
    // and 2.4.
    return inLight.intensity * (1 + inLight.flicker * (std::sin(phase * 9) + std::sin(phase * 23)) / 2);
}

}  // namespace

Frustum::Frustum(const Mat4& inViewProjection) {
    // A point is in view when each clip coordinate lies between -w and w, so each plane is the w
    // row plus or minus another row. The planes are not normalised; only the sign of a result
    // counts.
    const Mat4 rows = glm::transpose(inViewProjection);
    for (int axis = 0; axis < 3; ++axis)
        planes[2 * axis] = rows[3] + rows[axis], planes[2 * axis + 1] = rows[3] - rows[axis];
}

bool Frustum::Meets(const Bounds& inBounds) const {
    const Vec3 center = inBounds.Center(), half = inBounds.Size() * 0.5f;
    return std::all_of(std::begin(planes), std::end(planes), [&](const Vec4& inPlane) {
        // Tests the box's corner farthest along the plane's normal. A box near a corner of the
        // view may pass without touching it, but one that touches is not dropped.
        return glm::dot(Vec3(inPlane), center) + glm::dot(glm::abs(Vec3(inPlane)), half) + inPlane.w >= 0;
    });
}

Lighting::Lighting(const Camera& inCamera)
    : toSun(inCamera.Object().Rotation() * Normalized(Vec3{-0.35f, 0.6f, -0.7f})),
      sunColor{0.56f, 0.53f, 0.48f},
      ambientUp{0.68f, 0.68f, 0.74f},
      ambientDown{0.5f, 0.5f, 0.58f} {
    const bool isMain = &inCamera == Camera::Main();
    const Frustum view(inCamera.ViewProjection());
    const Light* sun = nullptr;
    Light::All().ForEach([&](const Light& inLight) {
        const bool isSeen = inCamera.layers.Has(inLight.Object().layer);
        const Vec3 position = inLight.Object().Position();
        if (inLight.type == Light::Type::Directional) {
            // The strongest directional light wins, and the first of equals. A camera lit as the
            // scene takes it from any layer.
            if ((isSeen || inCamera.isLitAsTheScene) && (!sun || inLight.intensity > sun->intensity)) sun = &inLight;
        } else if (isSeen && inLight.intensity > 0 &&
                   view.Meets({position - inLight.range, position + inLight.range})) {
            lamps.push_back({position, Rgb(inLight.color) * Flickered(inLight, position), inLight.range});
        }
    });
    if (sun) toSun = -sun->Object().Forward(), sunColor = Rgb(sun->color) * sun->intensity;

    const Atmosphere* atmosphere = isMain || inCamera.isLitAsTheScene ? Atmosphere::Current() : nullptr;
    if (!atmosphere) return;
    ambientUp = Rgb(atmosphere->ambientUp);
    ambientDown = Rgb(atmosphere->ambientDown);
    // Other cameras keep no fog and no shadows, even when they share the scene's ambient light.
    if (!isMain) return;
    fogColor = Rgb(atmosphere->fogColor);
    // A sky colour with alpha 0 stands for the fog's colour, which leaves the background plain.
    skyColor = atmosphere->skyColor.a > 0 ? Rgb(atmosphere->skyColor) : fogColor;
    fogStart = atmosphere->fogStart;
    // Fog from 40 to 140 gives 0.01. The lower bound of 1 avoids dividing by zero when start and
    // end meet.
    fogDensity = 1 / std::max(atmosphere->fogEnd - atmosphere->fogStart, 1.0f);
    shadowDistance = atmosphere->shadowDistance;
    if (sun) shadows = sun->shadows;
}

Lighting::Lamps Lighting::LampsFor(const Bounds& inBounds) const {
    std::vector<std::pair<float, const Lamp*>> reaching;
    for (const Lamp& lamp : lamps) {
        // The distance to the nearest point of the box, 0 for a lamp inside it.
        const float gap = Distance(lamp.position, glm::clamp(lamp.position, inBounds.min, inBounds.max));
        // The key is negative, and lowest for near and bright lamps: with range 10, a gap of 6 at
        // colour length 3 gives -12 and goes before a gap of 2 at length 1, which gives -8.
        if (gap < lamp.range * 0.9f) reaching.emplace_back((gap - lamp.range) * glm::length(lamp.color), &lamp);
    }
    std::sort(reaching.begin(), reaching.end());

    Lamps chosen;
    for (; chosen.count < std::min(int(reaching.size()), MostLampsPerMesh); ++chosen.count) {
        const Lamp& lamp = *reaching[size_t(chosen.count)].second;
        chosen.places[chosen.count] = {lamp.position, 1 / (lamp.range * lamp.range)};
        chosen.colors[chosen.count] = {lamp.color, 0};
    }
    return chosen;
}

void Lighting::AimShadows(const Camera& inCamera, int inMapSize) {
    const Quat toSunSpace = glm::conjugate(LookRotation(-toSun));
    std::optional<Bounds> seen, seenGround;
    for (const Vec2 corner : {Vec2{0, 0}, {0, 1}, {1, 0}, {1, 1}}) {
        const Ray ray = inCamera.ViewportRay(corner);
        for (const float height : {HighestReceiver, LowestReceiver}) {
            // A ray that does not fall never meets the ground, so it spans from the eye to
            // shadowDistance. For a falling one, an eye at 10 with slope -0.5 reaches -4 after 28;
            // height 14 gives -8, clamped to the eye.
            const float way = ray.direction.y < 0 ? (height - ray.origin.y) / ray.direction.y
                              : height > 0        ? 0
                                                  : shadowDistance;
            const Vec3 point = ray.At(std::clamp(way, 0.0f, shadowDistance * 1.25f));
            const Vec3 inSunSpace = toSunSpace * point;
            seen ? seen->Include(inSunSpace) : void(seen = Bounds{inSunSpace, inSunSpace});
            seenGround ? seenGround->Include(point) : void(seenGround = Bounds{point, point});
        }
    }
    view.emplace(inCamera.ViewProjection());
    ground = *seenGround;

    // An area 50 wide gives 3.125 + 0.2, rounded up to 4 steps, or 64 units. The 0.2 leaves at
    // least 3.2 units spare for the snapping below and the border that DrawShadows keeps clear.
    const float extent = std::ceil(std::max(seen->Size().x, seen->Size().y) / ShadowSizeStep + 0.2f) * ShadowSizeStep;
    shadowTexel = extent / float(inMapSize);
    // Snapped to whole texels, so that shadow edges do not shimmer as the camera moves.
    const Vec2 low = glm::floor((Vec2(seen->Center()) - extent / 2) / shadowTexel) * shadowTexel;
    toShadow = glm::orthoLH_NO(low.x, low.x + extent, low.y, low.y + extent, seen->min.z - CasterReach,
                               seen->max.z + CasterReach) *
               glm::mat4_cast(toSunSpace);
}

bool Lighting::CastsIntoView(const Bounds& inCaster) const {
    // A low sun would make the fall below endlessly long, or turn it upward, so the caster is
    // kept.
    if (toSun.y < LowestSun) return true;
    // The box that the caster's shadow falls through, down to the lowest ground.
    const float margin = LookupReachInTexels * shadowTexel;
    Bounds shadow{inCaster.min - margin, inCaster.max + margin};
    // Carries the box's top down to the lowest ground: from 6 to -4 with toSun.y at 0.5 takes 20
    // units along the light.
    const Vec3 fall = -toSun * ((shadow.max.y - ground.min.y) / toSun.y);
    shadow.Include(shadow.min + fall);
    shadow.Include(shadow.max + fall);
    const Bounds onGround{glm::max(shadow.min, ground.min), glm::min(shadow.max, ground.max)};
    // An empty overlap has min above max on some axis and must be ruled out before Meets, which
    // expects a real box.
    return glm::all(glm::lessThanEqual(onGround.min, onGround.max)) && view->Meets(onGround);
}
