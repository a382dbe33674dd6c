#include "engine/navigation/NavRoute.h"

#include <array>

namespace {

constexpr int CorridorCapacity = 640;  // a whole way, and room to be pushed off it
constexpr float PlacingReach = 30;
constexpr float LongestSlide = 4;  // one slide looks at only so many polygons
constexpr int MaxSlides = 64;
constexpr float ShortcutRange = 40;
constexpr float RoundingStep = 0.1f;  // between the points tried along a wall
constexpr float OffTheWall = 0.05f;   // a walk that starts on a wall's edge may count as stopped by it
constexpr float FirstStep = 0.2f;     // of a walk that slides along a wall aslant
// Of a walk along the way that gets on when it slides along a wall aslant: a wall at a steeper slant than a corner's
// mitre lets the walker by; one square to the way, or at the mitre, holds him.
constexpr float AslantShare = 0.7f;
constexpr float AslantReach = 0.85f;     // of the reach: how far to either side a corner's flat edge may end
constexpr float LeastClearance = 0.25f;  // a body no wider than that beyond the mesh's margin walks as the mesh lets it
constexpr float ClearanceSlack = 0.05f;
constexpr int ClearingSteps = 3;  // a corner's two walls, and one more for a wall met on the way off another

float FlatDistance(const Vec3& inA, const Vec3& inB) {
    return glm::length(Flat(inB - inA));
}

}  // namespace

NavRoute::NavRoute() {
    corridor.init(CorridorCapacity);
}

void NavRoute::Place(std::shared_ptr<NavMesh> inMesh, const Vec3& inPoint) {
    mesh = std::move(inMesh);
    const auto spot = mesh ? mesh->Nearest(inPoint, PlacingReach) : std::nullopt;
    isPlaced = spot.has_value();
    if (!spot) return;
    corridor.reset(spot->polygon, &spot->position.x);
    if (destination) SetDestination(Vec3(*destination));
}

void NavRoute::Leave() {
    mesh = nullptr;
    destination.reset();
    isPlaced = false;
}

Vec3 NavRoute::Position() const {
    const float* position = corridor.getPos();
    return {position[0], position[1], position[2]};
}

Vec3 NavRoute::End() const {
    const float* end = corridor.getTarget();
    return {end[0], end[1], end[2]};
}

void NavRoute::Move(const Vec3& inOffset) {
    const float length = glm::length(Flat(inOffset));
    if (!(length > 0) || !std::isfinite(length)) return;

    const Vec3 from = Position();
    const float slides = std::min(std::ceil(length / LongestSlide), float(MaxSlides));
    for (int i = 0; i < int(slides); ++i) {
        const Vec3 target = Position() + Flat(inOffset) / slides;
        corridor.movePosition(&target.x, &mesh->query, &mesh->filter);
        if (!destination) DropDestination();  // or the corridor would grow, leading back to the start
    }
    KeepClear(from);
}

void NavRoute::KeepClear(const Vec3& inFrom) {
    if (!(clearance > LeastClearance)) return;
    for (int i = 0; i < ClearingSteps; ++i) {
        float distance = 0;
        Vec3 hit{0}, away{0};
        if (dtStatusFailed(mesh->query.findDistanceToWall(corridor.getFirstPoly(), corridor.getPos(), clearance,
                                                          &mesh->filter, &distance, &hit.x, &away.x)))
            return;
        if (distance >= clearance - ClearanceSlack) return;
        away = Flat(away);
        // On the very edge the wall gives no way out; the way he came is one.
        if (!(distance > OffTheWall) || !std::isfinite(glm::length(away)) || glm::length(away) < 0.5f)
            away = Normalized(Flat(inFrom - Position()));
        if (away == Vec3{0}) return;
        const Vec3 target = Position() + away * (clearance - distance);
        corridor.movePosition(&target.x, &mesh->query, &mesh->filter);
        if (!destination) DropDestination();
    }
}

std::optional<Vec3> NavRoute::WayRound(const Vec3& inWay, float inReach) const {
    const Vec3 way = Normalized(Flat(inWay));
    if (way == Vec3{0}) return std::nullopt;
    const NavMesh::Spot here{corridor.getFirstPoly(), Position()};
    const Vec3 start = mesh->WalkToward(here, here.position - way * OffTheWall);
    const auto from = mesh->Nearest(start, OffTheWall);
    if (!from) return std::nullopt;

    // A corner that points at the walker has its edge fall back to either side of him, or meet a wall there; a long
    // face held square, such as a counter's front, runs on to one side flat across his way, and he stands against it
    // until he reaches its end, rather than glide off it as far as his width before his body is clear of it.
    const auto isOnAFace = [&](const Vec3& inSide) {
        const Vec3 along = mesh->SlideToward(*from, start + inSide * inReach);
        if (FlatDistance(start, along) < inReach * AslantShare) return false;  // another wall stands that way
        const auto spot = mesh->Nearest(along, OffTheWall);
        return spot && FlatDistance(along, mesh->WalkToward(*spot, along + way * inReach)) < FirstStep;
    };
    for (float shift = RoundingStep; shift <= inReach; shift += RoundingStep) {
        std::optional<Vec3> opening;
        for (const Vec3& side : {Vec3{way.z, 0, -way.x}, Vec3{-way.z, 0, way.x}}) {
            const Vec3 beside = mesh->WalkToward(*from, start + side * shift);
            if (FlatDistance(start, beside) < shift - OffTheWall) continue;  // the wall runs on, or another stands
            const auto spot = mesh->Nearest(beside, OffTheWall);
            if (!spot) continue;
            // From there a walk along the way is held no more: the wall ends there, or it turns away from the way,
            // as at the corner of a thing set aslant, so that the walk slides on along it from the first step.
            const auto gain = [&](float inLength) {
                return glm::dot(Flat(mesh->SlideToward(*spot, beside + way * inLength) - beside), way) / inLength;
            };
            const float clear = OffTheWall + inReach;
            const bool isFree =
                FlatDistance(beside, mesh->WalkToward(*spot, beside + way * clear)) >= clear - OffTheWall;
            const bool isAslant = shift <= inReach * AslantReach && gain(FirstStep) >= AslantShare &&
                                  gain(inReach) >= AslantShare && !isOnAFace(-side);
            if (isFree || isAslant) {
                opening = side * shift;
                break;
            }
        }
        if (opening) return opening;
    }
    return std::nullopt;
}

void NavRoute::SetDestination(const Vec3& inPoint) {
    DropDestination();
    const auto goal = mesh->Nearest(inPoint, PlacingReach);
    if (!goal) return;
    const std::vector<dtPolyRef> way = mesh->FindPolygons({corridor.getFirstPoly(), Position()}, *goal);
    if (way.empty()) return;

    Vec3 end = goal->position;
    mesh->query.closestPointOnPoly(way.back(), &goal->position.x, &end.x, nullptr);
    corridor.setCorridor(&end.x, way.data(), int(way.size()));
    destination = inPoint;
}

void NavRoute::DropDestination() {
    const Vec3 position = Position();
    corridor.reset(corridor.getFirstPoly(), &position.x);
    destination.reset();
}

std::vector<Vec3> NavRoute::Corners(int inMaxCount) {
    if (!destination) return {};
    // Detour lists the position too, and then drops it.
    std::array<Vec3, MaxCorners + 1> corners;
    std::array<unsigned char, MaxCorners + 1> flags;
    std::array<dtPolyRef, MaxCorners + 1> polygons;
    const int count = corridor.findCorners(&corners[0].x, flags.data(), polygons.data(),
                                           std::min(inMaxCount, MaxCorners) + 1, &mesh->query, &mesh->filter);
    return {corners.begin(), corners.begin() + count};
}

void NavRoute::CutCornerToward(const Vec3& inPoint) {
    corridor.optimizePathVisibility(&inPoint.x, ShortcutRange, &mesh->query, &mesh->filter);
}
