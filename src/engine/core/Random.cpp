/*
 * Draws random numbers from one 64-bit state. Both Range methods take their bits from Next, and
 * the sphere and circle methods build on Range. The Random functions share one stream, which Seed
 * replaces, so an added or dropped call shifts every later value.
 */
#include "engine/core/Random.h"

namespace {
RandomStream gameStream;
}

// SplitMix64.
uint64_t RandomStream::Next() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomStream::Range(int inMin, int inMax) {
    if (inMax <= inMin) return inMin;
    // The span is worked out in 64 bits, since INT_MIN to INT_MAX does not fit in int.
    return int(inMin + int64_t(Next() % uint64_t(int64_t(inMax) - inMin)));
}

float RandomStream::Range(float inMin, float inMax) {
    constexpr float Largest = (1 << 24) - 1;
    // Float holds 24-bit integers exactly, and dividing by the largest makes both ends reachable.
    return inMin + (inMax - inMin) * (float(Next() >> 40) / Largest);
}

Vec3 RandomStream::InsideUnitSphere() {
    // Points outside the sphere are drawn again, so the number of draws varies.
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec2 RandomStream::InsideUnitCircle() {
    while (true) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

void Random::Seed(uint64_t inSeed) {
    gameStream = RandomStream(inSeed);
}

int Random::Range(int inMin, int inMax) {
    return gameStream.Range(inMin, inMax);
}

float Random::Range(float inMin, float inMax) {
    return gameStream.Range(inMin, inMax);
}

Vec3 Random::InsideUnitSphere() {
    return gameStream.InsideUnitSphere();
}

Vec2 Random::InsideUnitCircle() {
    return gameStream.InsideUnitCircle();
}
