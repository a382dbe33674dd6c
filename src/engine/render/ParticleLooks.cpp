// How each look of ParticleEmitter is made of triangles. None uses a texture: soft edges are vertex colours.

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleEmitter.h"

namespace {

constexpr int CircleSegments = 28;

template <class T>
T AlongLife(const std::vector<T>& inStops, float inLived, T inDefault) {
    // One stop holds for the whole life. Returning here also keeps size() - 2 below from wrapping
    // around.
    if (inStops.size() < 2) return inStops.empty() ? inDefault : inStops[0];
    const float at = inLived * float(inStops.size() - 1);
    // With three stops, a lived of 0.75 gives at 1.5, halfway from the second to the third. At 1
    // the cap holds the index at 1, so index + 1 stays in range and the last stop comes out.
    const size_t index = std::min(size_t(at), inStops.size() - 2);
    return Lerp(inStops[index], inStops[index + 1], at - float(index));
}

// Writes the triangles of one particle at a time, around the center and in the color that Draw
// sets before it calls a shape. Offsets are in world space, and view is the camera's rotation.
struct ParticlePainter {
    DrawList& list;
    Quat view;
    bool isAdditive;
    Vec3 center{0};
    Color color;

    // WithAlpha comes after the blend toward Color{}, so that whitening a point leaves its alpha
    // at the particle's own times inAlpha.
    DrawList::Vertex At(const Vec3& inOffset, float inAlpha = 1, float inWhiteness = 0) const {
        return {center + inOffset,
                DrawList::Blended(Lerp(color, Color{}, inWhiteness).WithAlpha(color.a * inAlpha), isAdditive)};
    }

    // Draws three faces, one for each axis: whichever of the two opposite faces is turned against
    // the camera's forward direction.
    void Cube(const Quat& inRotation, float inHalf) const {
        const glm::mat3 axes = glm::mat3_cast(inRotation);
        const Vec3 sight = view * Axis::Forward;
        for (int axis = 0; axis < 3; ++axis) {
            const Vec3 normal = glm::dot(axes[axis], sight) < 0 ? axes[axis] : -axes[axis];
            const Vec3 middle = center + normal * inHalf;
            const Vec3 u = axes[(axis + 1) % 3] * inHalf, v = axes[(axis + 2) % 3] * inHalf;
            // Shades as if lit from above: a face pointing up gets 1, one pointing sideways 0.84
            // and one pointing down 0.68.
            const float light = 0.84f + 0.16f * normal.y;
            const Color32 face = DrawList::Blended(color * Color{light, light, light, 1}, isAdditive);
            list.AddQuad({middle - u - v, face}, {middle - u + v, face}, {middle + u + v, face},
                         {middle + u - v, face});
        }
    }

    /// Facing the camera and fading outward; every second point is drawn in by inPinch.
    void Fan(float inRadius, int inPoints, float inPinch, float inTurn, float inWhiteness) const {
        const auto rim = [&](int inPoint) {
            const float angle = glm::radians(inTurn) + 2 * Pi * float(inPoint) / float(inPoints);
            // Pinched points keep 0.8 of the alpha while the outer ones fade to 0, so 8 points
            // make a star of four vanishing tips. With a pinch inPoints must be even, or the last
            // rim point would not meet the first.
            const bool isPinched = inPoint % 2 == 1 && inPinch < 1;
            return At(view * Vec3(std::cos(angle), std::sin(angle), 0) * inRadius * (isPinched ? inPinch : 1),
                      isPinched ? 0.8f : 0);
        };
        for (int i = 0; i < inPoints; ++i) list.AddTriangle(At(Vec3{0}, 1, inWhiteness), rim(i), rim(i + 1));
    }

    // A kite with its whitened head a quarter of the length ahead of the center and its tail,
    // faded to nothing, three quarters behind.
    void Streak(const Vec3& inAlong, float inHalfWidth) const {
        const Vec3 side = Normalized(glm::cross(inAlong, view * Axis::Forward)) * inHalfWidth;
        list.AddQuad(At(side), At(inAlong * 0.25f, 1, 0.6f), At(-side), At(-inAlong * 0.75f, 0));
    }

    /// A strip around the plane's y axis. inEdge(share of the way round, unit direction) gives its two edges there.
    template <class Edge>
    void Strip(const Quat& inPlane, float inArc, Edge inEdge) const {
        const auto edgeAt = [&](int inSegment) {
            // The arc is centred on the plane's +z: 150 degrees run from -75 to 75, and -150 from
            // 75 to -75, which swaps the leading end.
            const float share = float(inSegment) / CircleSegments, angle = glm::radians(inArc) * (share - 0.5f);
            return inEdge(share, inPlane * Vec3(std::sin(angle), 0, std::cos(angle)));
        };
        // Each pair of edges ends one quad and starts the next, so neighbours share their corners
        // exactly.
        auto last = edgeAt(0);
        for (int i = 1; i <= CircleSegments; ++i) {
            const auto next = edgeAt(i);
            list.AddQuad(last.first, last.second, next.second, next.first);
            last = next;
        }
    }
};

}  // namespace

// Works out each particle's size, turn and colour for its age and hands them to the painter. The
// caller must have chosen a style with Use, and decides by IsDrawn whether to call at all, as
// isDrawn is not read here.
void ParticleEmitter::Draw(const Camera& inCamera, DrawList& ioList) const {
    if (particles.empty()) return;
    const Mat4 toWorld = worldSpace ? Mat4{1} : Object().WorldMatrix();
    const Vec3 scales = glm::abs(Object().WorldScale());
    // Size follows the mean of the x and z scales, taken as absolute values so that a mirrored
    // object does not give negative sizes.
    const float scale = (scales.x + scales.z) / 2;
    const Quat rotation = Object().Rotation();
    ParticlePainter paint{ioList, inCamera.Object().Rotation(), additive};

    const Vec3 eye = inCamera.Object().Position();
    for (const Particle& particle : particles) {
        const float lived = particle.age / particle.life;
        float half = particle.size * AlongLife(sizes, lived, 1.0f) * scale / 2;
        const float turn = particle.spin * particle.age;
        // The spin is applied before the object's rotation, so flat looks turn about the object's
        // own y.
        const auto plane = [&] { return rotation * AngleAxis(turn, Axis::Up); };
        paint.center = toWorld * Vec4(particle.position, 1);
        if (nearFade > 0) {
            // With nearClip 1 and nearFade 2, a particle 2 units from the eye is drawn at half its
            // size, and one at 1 or nearer is skipped.
            half *= std::clamp((glm::length(paint.center - eye) - inCamera.nearClip) / nearFade, 0.0f, 1.0f);
            if (half <= 0) continue;
        }
        paint.color = AlongLife(colors, lived, Color{}) * particle.tint;

        switch (look) {
            // A cube without spin gets an angle of 0 and stays in line with the world's axes,
            // whatever its random axis.
            case Look::Cube: paint.Cube(AngleAxis(turn + (particle.spin == 0 ? 0 : 40), particle.axis), half); break;
            case Look::Glow: paint.Fan(half, 12, 1, 0, 0); break;
            case Look::Star: paint.Fan(half, 8, 0.2f, turn, 0.8f); break;
            case Look::Spark:
                // Normalising drops the speed, so a streak's length comes from its size and the
                // length factor alone.
                paint.Streak(Normalized(Vec3(toWorld * Vec4(particle.velocity, 0))) * (2 * half * length), half);
                break;
            case Look::Ring:
            case Look::Disc:
                // A ring fades in from a clear inner edge to its rim. A disc puts its inner edge
                // at the center, which narrows each quad to a triangle.
                paint.Strip(plane(), 360, [&](float, const Vec3& inOut) {
                    return look == Look::Ring
                               ? std::pair(paint.At(inOut * half * (1 - thickness), 0), paint.At(inOut * half))
                               : std::pair(paint.At(Vec3{0}), paint.At(inOut * half, 0.6f));
                });
                break;
            case Look::Arc:
                paint.Strip(plane(), arc, [&](float inShare, const Vec3& inOut) {
                    // Squaring the share moves the sine's peak from 0.5 to about 0.71 of the way.
                    // Rounding can take the sine just below 0 at the end, hence the floor.
                    const float body = std::max(std::sin(Pi * inShare * inShare), 0.0f);  // widest near the lead
                    // The outer edge reaches full alpha at a share of 0.625 and whitens toward the
                    // lead.
                    return std::pair(paint.At(inOut * half * (1 - thickness * body), inShare * 0.35f),
                                     paint.At(inOut * half, std::min(inShare * 1.6f, 1.0f), inShare * 0.7f));
                });
                break;
            case Look::Pillar:
                // The height comes from particle.size, not from half, so the sizes over life and
                // the near fade narrow a pillar without lowering it.
                paint.Strip(
                    plane(), 360,
                    [&, top = rotation * Axis::Up * (particle.size * scale * length)](float, const Vec3& inOut) {
                        return std::pair(paint.At(inOut * half, 0.6f), paint.At(inOut * half + top, 0));
                    });
                break;
        }
    }
}
