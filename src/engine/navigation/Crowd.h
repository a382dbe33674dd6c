#pragma once

#include <span>

#include "engine/core/Math.h"

/// How agents make room for each other, worked out on the ground plane. Internal to navigation.
namespace Crowd {

struct Member {
    Vec3 position;
    float radius;
    int priority;        // the higher number gives way; equals share
    Vec3 wanted;         // its velocity; bent by SteerAround
    float distanceLeft;  // to its destination
    Vec3 push{0};        // set by Separate
};

/// Bends each wanted velocity past those ahead that will not give way.
void SteerAround(std::span<Member> ioMembers);
/// Finds the offsets that take overlapping members out of each other.
void Separate(std::span<Member> ioMembers);

}  // namespace Crowd
