#pragma once

#include "engine/core/Random.h"
#include "engine/scene/LiveList.h"

class Camera;
struct DrawList;

/// Emits particles from the moment it is shown. Sizes, speeds and the region scale with the object.
/// A pair [a, b] is a range to draw from; one number serves for both ends.
class ParticleEmitter final : public Component {
public:
    /// Cube tumbles; Glow is a soft dot and Star a four-pointed glint, both facing the camera; Spark is a streak along
    /// its flight; Ring, Disc and Arc (a slash around +z, bright at its leading end) lie in the object's xz plane;
    /// Pillar stands on that plane and fades upward.
    enum class Look { Cube, Glow, Star, Spark, Ring, Disc, Arc, Pillar };
    BOOST_DESCRIBE_NESTED_ENUM(Look, Cube, Glow, Star, Spark, Ring, Disc, Arc, Pillar)
    /// Where particles start; `speed` carries them away from the centre. Disc and Ring lie in xz; Cone opens along +z.
    enum class Region { Sphere, Dome, Disc, Ring, Cone, Box };
    BOOST_DESCRIBE_NESTED_ENUM(Region, Sphere, Dome, Disc, Ring, Cone, Box)

    static void StepAll();
    /// Starts the stream that each emitter's own is drawn from afresh, as at launch.
    static void Reseed();
    static LiveList<ParticleEmitter>& All();

    void OnEnable() override;
    /// Starts this emitter and those below it from the beginning.
    void Play();
    float Duration() const { return duration; }
    /// Keeps its particles, and their place in the effect, but draws none of them until it is shown again.
    void SetHidden(bool isHidden) { isDrawn = !isHidden; }
    bool IsDrawn() const { return isDrawn; }
    /// The box that particles start in, in the object's own space.
    Bounds StartBounds() const;
    void Draw(const Camera& inCamera, DrawList& ioList) const;

private:
    struct Particle {
        Vec3 position, velocity, axis;
        float age, life, size, spin;
        Color tint;
    };

    void Restart();
    void Step();
    void Emit();

    // When
    float duration = 1;  // of the whole effect
    bool loop = false;
    float delay = 0;
    int burst = 0;       // at the start of each pass
    float rate = 0;      // a second
    float emitTime = 0;  // how long the rate lasts; 0 for the whole duration

    // Where
    Region region = Region::Sphere;
    float radius = 0;
    float angle = 25;  // a cone's half angle
    Vec3 box{1};
    bool worldSpace = false;  // particles stay behind when the object moves

    // Motion
    Vec2 life{0.5f};
    Vec2 speed{0};
    Vec3 velocity{0};  // added to every particle's
    float gravity = 0;
    float drag = 0;   // share of the speed lost per second
    float swirl = 0;  // degrees a second around the object's y
    Vec2 spin{0};     // degrees a second; flat looks turn about y

    // Look
    Look look = Look::Cube;
    bool additive = false;
    Vec2 size{0.3f};              // across
    std::vector<float> sizes{1};  // factors, spread evenly over the life
    std::vector<Color> colors;    // likewise
    std::vector<Color> tints;     // each particle draws one
    float thickness = 0.25f;      // of a ring or arc, as a share of the radius
    float arc = 150;              // degrees; negative for a slash that leads with its left end
    float length = 4;             // of a spark or pillar, in sizes
    /// Other than zero: a particle this many units or fewer past the camera's near clip shrinks away as it comes
    /// nearer, so that one drifting by the lens is not drawn as a block over the view.
    float nearFade = 0;

    std::vector<Particle> particles;
    RandomStream random;
    float age = 0;
    float owed = 0;  // particles that the rate has earned
    bool hasBurst = false;
    bool isDrawn = true;

    COMPONENT(ParticleEmitter, Component, duration, loop, delay, burst, rate, emitTime, region, radius, angle, box,
              worldSpace, life, speed, velocity, gravity, drag, swirl, spin, look, additive, size, sizes, colors, tints,
              thickness, arc, length, nearFade)
};
