#pragma once

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

/// Walkable polygons, and the queries on them. Internal to navigation.
class NavMesh {
public:
    using Surface = std::vector<Vec3>;  // three points to a triangle

    struct Spot {
        dtPolyRef polygon;
        Vec3 position;
    };

    /// Each wall blocks the convex outline that it has from above. Null when nothing is walkable.
    static std::shared_ptr<NavMesh> Bake(const Surface& inFloors, const std::vector<Surface>& inWalls,
                                         float inAgentRadius);
    /// The loaded scene's; may be null.
    static std::shared_ptr<NavMesh>& Current();

    std::optional<Spot> Nearest(const Vec3& inPoint, float inReach) const;
    /// Where a straight walk ends, at the target or at the first wall.
    Vec3 WalkToward(const Spot& inFrom, const Vec3& inTo) const;
    /// Where a walk toward the target ends that slides along the walls it meets.
    Vec3 SlideToward(const Spot& inFrom, const Vec3& inTo) const;
    /// The polygons from one spot to the other, or to as near as they lead.
    std::vector<dtPolyRef> FindPolygons(const Spot& inFrom, const Spot& inTo) const;

    dtNavMeshQuery query;
    dtQueryFilter filter;
    /// How far the walkable area keeps from the walls: the girth of the agent it was baked for.
    float agentRadius = 0;

private:
    /// The share of the way that is free, with the polygons crossed.
    float CastWalk(const Spot& inFrom, const Vec3& inTo, std::vector<dtPolyRef>& outPolygons) const;

    dtNavMesh polygons;
};
