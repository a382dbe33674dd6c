/*
 * Simulates particles step by step. StepAll has the listed emitters move and age their particles,
 * drop the expired ones and then emit new ones from a burst and a steady rate. Restart rewinds an
 * emitter and seeds its random stream from one shared stream, so the order of restarts decides
 * which numbers each emitter gets. Positions are in the object's space, or in the world's when
 * worldSpace is set.
 */
#include "engine/render/ParticleEmitter.h"

REGISTER_COMPONENT(ParticleEmitter)

namespace {

constexpr size_t MostParticles = 400;

RandomStream emitterSeeds;

}  // namespace

LiveList<ParticleEmitter>& ParticleEmitter::All() {
    static LiveList<ParticleEmitter> all;
    return all;
}

void ParticleEmitter::StepAll() {
    All().ForEach([](ParticleEmitter& ioEmitter) { ioEmitter.Step(); });
}

void ParticleEmitter::Reseed() {
    // Emitters already running keep their present stream until their next Restart.
    emitterSeeds = RandomStream();
}

void ParticleEmitter::OnEnable() {
    All().Add(*this);
    Restart();
}

void ParticleEmitter::Play() {
    for (ParticleEmitter* emitter : Object().GetAllInChildren<ParticleEmitter>()) emitter->Restart();
}

void ParticleEmitter::Restart() {
    particles.clear();
    random = RandomStream(uint64_t(emitterSeeds.Range(0, INT32_MAX)));
    // A delay is a negative age: Step emits nothing until it has counted up to 0.
    age = -delay;
    owed = 0;
    hasBurst = false;
}

void ParticleEmitter::Step() {
    const float delta = Time::Delta();
    // Without this, a burst that is due would still go off while time stands still.
    if (delta == 0) return;

    // Particles that move with the object still fall toward the world's floor.
    const Vec3 down = gravity == 0 ? Vec3{0}
                      : worldSpace ? -Axis::Up * Object().WorldScale().y
                                   : glm::conjugate(Object().Rotation()) * -Axis::Up;
    const Quat turn = AngleAxis(swirl * delta, Axis::Up);
    const Vec3 pivot = worldSpace ? Object().Position() : Vec3{0};
    for (Particle& particle : particles) {
        particle.age += delta;
        // The floor of 0 keeps drag from reversing a particle on a long step: drag 4 over 0.5
        // seconds would give a factor of -1.
        particle.velocity = (particle.velocity + down * gravity * delta) * std::max(1 - drag * delta, 0.0f);
        particle.position += particle.velocity * delta;
        if (swirl != 0) particle.position = pivot + turn * (particle.position - pivot);
    }
    std::erase_if(particles, [](const Particle& inParticle) { return inParticle.age >= inParticle.life; });

    age += delta;
    // Clearing hasBurst lets the burst go off again on the next pass.
    if (loop && age >= duration) age = 0, hasBurst = false;
    if (age < 0) return;
    if (!std::exchange(hasBurst, true)) owed += float(burst);
    if (age <= (emitTime > 0 ? emitTime : duration)) owed += rate * delta;
    // The fraction left over carries on: rate 4 with steps of 0.125 earns 0.5 a step, so every
    // second step emits one. At the cap of 400 the debt is still counted down, so no backlog pours
    // out later.
    for (; owed >= 1; --owed)
        if (particles.size() < MostParticles) Emit();
}

Bounds ParticleEmitter::StartBounds() const {
    // These boxes mirror the start positions that Emit picks, so the two must change together.
    switch (region) {
        case Region::Sphere: return {Vec3{-radius}, Vec3{radius}};
        case Region::Dome: return {{-radius, 0, -radius}, Vec3{radius}};
        case Region::Disc:
        case Region::Ring: return {{-radius, 0, -radius}, {radius, 0, radius}};
        case Region::Cone: return {{-radius, -radius, 0}, {radius, radius, 0}};
        case Region::Box: return {box * -0.5f, box * 0.5f};
    }
    return {};
}

void ParticleEmitter::Emit() {
    const Vec3 scatter = random.InsideUnitSphere();
    Vec3 direction = Normalized(scatter), position = scatter * radius;
    switch (region) {
        case Region::Sphere: break;
        case Region::Dome: direction.y = std::abs(direction.y), position.y = std::abs(position.y); break;
        case Region::Disc:
        case Region::Ring:
            direction = Normalized(Flat(scatter));
            // The square root spreads particles evenly over the disc's area: a draw of 0.25 lands
            // at half the radius, within which a quarter of the area lies.
            position = direction * radius * (region == Region::Ring ? 1 : std::sqrt(random.Range(0.0f, 1.0f)));
            break;
        case Region::Cone: {
            const Vec2 across = random.InsideUnitCircle();
            // The tilt grows with the distance from the middle: at angle 25, a particle on the rim
            // leaves 25 degrees outward, one halfway out 12.5.
            direction = AngleAxis(angle * glm::length(across), {-across.y, across.x, 0}) * Axis::Forward;
            position = Vec3(across * radius, 0);
            break;
        }
        case Region::Box:
            position = box * Vec3{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
            break;
    }

    const auto draw = [this](Vec2 inRange) { return random.Range(inRange.x, inRange.y); };
    Particle particle{position,
                      direction * draw(speed) + velocity,
                      Normalized(random.InsideUnitSphere()),
                      0,
                      draw(life),
                      draw(size),
                      draw(spin),
                      tints.empty() ? Color{} : tints[size_t(random.Range(0, int(tints.size())))]};
    if (worldSpace) {
        particle.position = Object().ToWorldPoint(particle.position);
        // The w of 0 leaves out the object's translation, so the velocity is only turned and
        // scaled.
        particle.velocity = Object().WorldMatrix() * Vec4(particle.velocity, 0);
    }
    particles.push_back(particle);
}
