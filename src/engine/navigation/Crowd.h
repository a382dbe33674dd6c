#pragma once

#include <span>

#include "engine/core/Math.h"

/// How agents make room for each other, worked out on the ground plane. Internal to navigation.
namespace Crowd {

struct Member {
    Vec3 position;
    float radius;
    int priority;             // the higher number gives way; equals share
    Vec3 wanted;              // its velocity; bent by SteerAround
    float distanceLeft;       // to its destination
    Vec3 push{0};             // set by Separate
    bool isHeadlong = false;  // steers round nobody and is never pushed; those who give way to it still keep out
    bool isSolid = false;     // those who give way to it are taken out of it by pushOutOfSolid too
    Vec3 pushOutOfSolid{0};   // set by Separate: the share of push that takes it out of solid members
};

/// Bends each wanted velocity past those ahead that will not give way.
void SteerAround(std::span<Member> ioMembers);
/// Finds the offsets that take overlapping members out of each other. A member who gives way to a headlong one is
/// taken the whole way out of it; one who does not, and another headlong one, pass through it.
void Separate(std::span<Member> ioMembers);

/// A move by inOffset from inFrom that takes a body round another at inOther rather than nearer than inContact to it,
/// on the ground plane: as far as they touch, the rest along its edge to the side it was passing on (head on, to its
/// right). One that does not close on it is left as it is.
Vec3 RoundBody(const Vec3& inFrom, const Vec3& inOffset, const Vec3& inOther, float inContact);

}  // namespace Crowd
