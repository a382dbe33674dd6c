#pragma once

#include <recastnavigation/DetourPathCorridor.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/NavMesh.h"

/// A position on a navigation mesh and the way from there to a destination. Internal to navigation.
class NavRoute {
public:
    NavRoute();

    /// Takes the walkable point nearest to this one, if there is any, and finds the way anew.
    void Place(std::shared_ptr<NavMesh> inMesh, const Vec3& inPoint);
    /// Forgets the mesh and the destination.
    void Leave();
    const std::shared_ptr<NavMesh>& Mesh() const { return mesh; }
    bool IsPlaced() const { return isPlaced; }

    // Once placed:
    Vec3 Position() const;
    /// Slides along walls, and ends no nearer to them than the clearance.
    void Move(const Vec3& inOffset);
    /// The way to one side, no further than inReach, after which a walk along inWay is free for inReach, or slides on
    /// along a wall that runs steeply aslant to it from the first step: how a move square against a wall gets round the
    /// wall's end, or off the corner of a thing set aslant. The nearer side's; nothing when neither opens so near. A
    /// long face held square, whose edge runs on flat to the other side, holds the walker until he is at its end.
    std::optional<Vec3> WayRound(const Vec3& inWay, float inReach) const;
    void SetDestination(const Vec3& inPoint);
    void DropDestination();
    bool HasDestination() const { return destination.has_value(); }
    /// Where the way ends; the position when there is none.
    Vec3 End() const;
    /// The next corners after the position. The last of all is the destination, or as near as it can be reached.
    std::vector<Vec3> Corners(int inMaxCount = MaxCorners);
    /// Takes a straighter way if this point can be seen from the position.
    void CutCornerToward(const Vec3& inPoint);

    /// How much further than the mesh's own margin the walker's middle keeps from the walls: what of his girth the
    /// mesh was not baked for.
    float clearance = 0;

private:
    static constexpr int MaxCorners = 128;

    /// Steps back from the walls nearer than the clearance, away from each in turn; inFrom is where the move began,
    /// which is the way back from a wall whose edge he stands right on.
    void KeepClear(const Vec3& inFrom);

    std::shared_ptr<NavMesh> mesh;
    dtPathCorridor corridor;
    std::optional<Vec3> destination;
    bool isPlaced = false;
};
