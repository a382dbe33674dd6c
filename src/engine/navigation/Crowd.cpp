#include "engine/navigation/Crowd.h"

namespace Crowd {
namespace {

constexpr float LookAhead = 2.5f;  // the gap at which a walker starts to swerve
constexpr float Swerve = 1.5f;
constexpr float Coincident = 1e-4f;
constexpr float GoldenAngle = 137.5f;

/// Calls with each pair whose gap is less than `inGap`, the way from the first to the second, and their distance.
template <class Call>
void ForEachClosePair(std::span<Member> ioMembers, float inGap, Call&& inCall) {
    for (size_t i = 0; i < ioMembers.size(); ++i) {
        for (size_t k = i + 1; k < ioMembers.size(); ++k) {
            Member &a = ioMembers[i], &b = ioMembers[k];
            const float dx = b.position.x - a.position.x, dz = b.position.z - a.position.z;
            const float reach = a.radius + b.radius + inGap;
            if (dx * dx + dz * dz >= reach * reach) continue;

            // Members on one spot fan out, the same way in every run.
            const float distance = std::sqrt(dx * dx + dz * dz);
            const Vec3 way = distance > Coincident ? Vec3{dx, 0, dz} / distance
                                                   : Euler(0, GoldenAngle * float(i + k), 0) * Axis::Forward;
            inCall(a, b, way, distance);
        }
    }
}

/// Adds the walker's sidestep to its `push`.
void Sidestep(Member& ioWalker, const Member& inOther, const Vec3& inWay, float inDistance) {
    const float contact = ioWalker.radius + inOther.radius;
    const float closing = glm::dot(ioWalker.wanted - inOther.wanted, inWay);
    const bool isAtDestination = inDistance + inOther.radius > ioWalker.distanceLeft;
    if (ioWalker.priority < inOther.priority || closing <= 0 || isAtDestination) return;

    const Vec3 heading = Normalized(ioWalker.wanted);
    const Vec3 right{heading.z, 0, -heading.x};
    const float aside = glm::dot(inWay, right) * inDistance;
    if (glm::dot(inWay, heading) <= 0 || std::abs(aside) >= contact) return;

    const float urgency = Clamp01(1 - (inDistance - contact) / LookAhead);
    ioWalker.push += (aside > 0 ? -right : right) * (closing * urgency * Swerve);
}

}  // namespace

void SteerAround(std::span<Member> ioMembers) {
    for (Member& member : ioMembers) member.push = Vec3{0};
    ForEachClosePair(ioMembers, LookAhead, [](Member& ioA, Member& ioB, const Vec3& inWay, float inDistance) {
        Sidestep(ioA, ioB, inWay, inDistance);
        Sidestep(ioB, ioA, -inWay, inDistance);
    });
    for (Member& member : ioMembers)
        if (member.push != Vec3{0})
            member.wanted = Normalized(member.wanted + member.push) * glm::length(member.wanted);
}

void Separate(std::span<Member> ioMembers) {
    for (Member& member : ioMembers) member.push = member.pushOutOfSolid = Vec3{0};
    ForEachClosePair(ioMembers, 0, [](Member& ioA, Member& ioB, const Vec3& inWay, float inDistance) {
        const Vec3 overlap = inWay * (ioA.radius + ioB.radius - inDistance);
        if (ioA.isHeadlong || ioB.isHeadlong) {
            if (ioA.isHeadlong && ioB.isHeadlong) return;
            const Member &headlong = ioA.isHeadlong ? ioA : ioB, &other = ioA.isHeadlong ? ioB : ioA;
            if (other.priority <= headlong.priority) return;
            if (ioA.isHeadlong)
                ioB.push += overlap;
            else
                ioA.push -= overlap;
            return;
        }
        const float shareOfA = ioA.priority == ioB.priority ? 0.5f : float(ioA.priority > ioB.priority);
        ioA.push -= overlap * shareOfA;
        ioB.push += overlap * (1 - shareOfA);
        if (ioB.isSolid) ioA.pushOutOfSolid -= overlap * shareOfA;
        if (ioA.isSolid) ioB.pushOutOfSolid += overlap * (1 - shareOfA);
    });
}

Vec3 RoundBody(const Vec3& inFrom, const Vec3& inOffset, const Vec3& inOther, float inContact) {
    const Vec3 apart = Flat(inFrom - inOther), move = Flat(inOffset);
    const float distance = glm::length(apart), closing = -glm::dot(move, apart);
    if (closing <= 0 || distance < Coincident) return inOffset;

    // The share of the move that brings it up to the body: |apart + share move| = inContact.
    float share = 0;
    if (distance > inContact) {
        const float a = glm::dot(move, move), c = distance * distance - inContact * inContact;
        const float reach = closing * closing - a * c;
        if (reach < 0) return inOffset;  // it goes by
        share = (closing - std::sqrt(reach)) / a;
        if (share >= 1) return inOffset;
    }

    // The rest goes on along the body's edge, to the side it was passing on; head on, to its right.
    const Vec3 touching = apart + move * share;
    Vec3 along = Normalized(Vec3{touching.z, 0, -touching.x});
    const float ahead = glm::dot(along, move);
    if (ahead < 0 || (ahead == 0 && glm::dot(along, Vec3{move.z, 0, -move.x}) < 0)) along = -along;
    return inOffset - move + move * share + along * (glm::length(move) * (1 - share));
}

}  // namespace Crowd
