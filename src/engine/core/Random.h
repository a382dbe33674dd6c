#pragma once

#include "engine/core/Math.h"

/// A repeatable stream of random numbers, the same on every platform.
class RandomStream {
public:
    explicit RandomStream(uint64_t inSeed = 1) : state(inSeed) {}

    /// In [min, max); min when the range is empty.
    int Range(int inMin, int inMax);
    /// In [min, max].
    float Range(float inMin, float inMax);
    Vec3 InsideUnitSphere();
    Vec2 InsideUnitCircle();

private:
    uint64_t Next();

    uint64_t state;
};

/// The game's own stream. What only decorates uses a stream of its own, so that it never changes a run.
namespace Random {
void Seed(uint64_t inSeed);
int Range(int inMin, int inMax);
float Range(float inMin, float inMax);
Vec3 InsideUnitSphere();
Vec2 InsideUnitCircle();
}  // namespace Random
