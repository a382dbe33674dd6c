/*
 * Bakes floor triangles and wall shapes into a navigation mesh with Recast, and answers questions
 * about it with Detour. Bake drives a NavBaker through its steps in order: the constructor lays
 * the floors on a grid of cells, Block closes the cells round each wall, and Finish turns what is
 * left open into polygons. A failed step ends in a null mesh. The queries start from a Spot, a
 * polygon with a point on it, which Nearest finds for a free point; walking, sliding and path
 * finding then go from polygon to polygon.
 */
#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <array>
#include <numeric>

namespace {

constexpr int MaxWayPolygons = 512;
constexpr int MaxSearchNodes = 4096;
constexpr int MaxSlidePolygons = 64;
constexpr float CloseReach = 1;  // tried first, as most points are on the mesh already

constexpr float FinestCell = 0.5f;
constexpr float MaxBakeCells = 600'000;  // a larger level gets coarser cells
constexpr float CellHeight = 1.0f / 16;
constexpr float AgentHeight = 3;
constexpr float AgentClimb = 0.5f;
constexpr float MaxSlope = 45;
constexpr float SmallestIsland = 16;  // square units
constexpr float LongestEdge = 24;
constexpr float EdgeTolerance = 0.9f;  // cells

// Recast's structures must go back through its own free functions, so each pointer carries the
// matching one.
template <class T>
using Baked = std::unique_ptr<T, void (*)(T*)>;

/// The convex outline, seen from above, of the points grown by a radius.
std::vector<Vec3> GrownOutline(const NavMesh::Surface& inPoints, float inRadius) {
    const auto hullOf = [](std::vector<Vec3> inCloud) {
        std::ranges::sort(inCloud, {}, [](const Vec3& inPoint) { return std::pair(inPoint.x, inPoint.z); });
        std::vector<Vec3> hull;
        // The first pass follows one side of the sorted points, the second comes back along the
        // other. start keeps the second from dropping points that the first has settled.
        for (int half = 0; half < 2; ++half) {
            const size_t start = hull.size();
            for (const Vec3& point : inCloud) {
                // Drops the last point while going on to the new one would not turn the right way
                // there; points on a straight line go too. Only the y of the cross product is
                // read, so heights play no part.
                while (hull.size() >= start + 2 && glm::cross(hull.back() - hull.end()[-2], point - hull.back()).y <= 0)
                    hull.pop_back();
                hull.push_back(point);
            }
            // The last point of either pass is the first of the other, and must not appear twice.
            hull.pop_back();
            std::ranges::reverse(inCloud);
        }
        return hull;
    };

    // Eight points, 45 degrees apart, stand for a circle round each corner. Sides along the axes
    // move out by the full radius; midway between two directions a corner reaches cos 22.5, about
    // 0.92 of it.
    constexpr int Directions = 8;
    std::vector<Vec3> grown;
    for (const Vec3& corner : hullOf(inPoints))
        for (int i = 0; i < Directions; ++i)
            grown.push_back(corner + Euler(0, 360.0f * i / Directions, 0) * Axis::Forward * inRadius);
    return hullOf(std::move(grown));
}

// Needs at least one point; Bake and Block turn empty lists away beforehand.
Bounds BoundsOf(const NavMesh::Surface& inPoints) {
    Bounds bounds{inPoints[0], inPoints[0]};
    for (const Vec3& point : inPoints) bounds.Include(point);
    return bounds;
}

/// Recast's steps from floor triangles to convex polygons.
class NavBaker {
public:
    NavBaker(const NavMesh::Surface& inFloors, float inAgentRadius) : agentRadius(inAgentRadius) {
        const Bounds floors = BoundsOf(inFloors);
        // The area and the cell must both be settled before LayFloors makes its grid from them. A
        // floor area of 400 x 400 is 160,000, more than the 150,000 that cells of 0.5 allow, so
        // the cell doubles to 1.
        area = {glm::floor(floors.min) - 1.0f, glm::ceil(floors.max) + AgentHeight};
        while (area.Size().x * area.Size().z > MaxBakeCells * cell * cell) cell *= 2;
        isSound = LayFloors(inFloors);
    }

    void Block(const NavMesh::Surface& inWall) {
        if (!isSound || inWall.empty()) return;
        const Bounds wall = BoundsOf(inWall);
        // The floors were eroded before any wall was marked, so the wall itself has to keep the
        // agent's distance. At least one cell is added, or a thin wall could slip between the
        // cells' middles and block nothing.
        const std::vector<Vec3> outline = GrownOutline(inWall, std::max(agentRadius, cell));
        // Closes floors from which an agent would reach up into the wall, but not the wall's own
        // top: one from 0 to 4 blocks heights from -3 to 3.9375, and a floor at 4 stays open.
        rcMarkConvexPolyArea(&context, &outline[0].x, int(outline.size()), wall.min.y - AgentHeight,
                             wall.max.y - CellHeight, RC_NULL_AREA, *open);
    }

    bool Finish(dtNavMesh& outMesh) {
        const Baked<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
        const Baked<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
        // Counted in cells, so that the size in the world holds when cells grow: 16 square units
        // are 64 cells of 0.5, but 16 cells of 1.
        const int islandCells = int(SmallestIsland / (cell * cell));
        // Each step reads what the one before it built, and the first failure skips the rest.
        if (!isSound || !rcBuildDistanceField(&context, *open) ||
            !rcBuildRegions(&context, *open, 0, islandCells, 4 * islandCells) ||
            !rcBuildContours(&context, *open, EdgeTolerance, int(LongestEdge / cell), *contours) ||
            !rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *mesh))
            return false;
        // Recast leaves the flags at 0, and Detour's default filter lets nobody onto a polygon
        // without a flag.
        std::fill_n(mesh->flags, mesh->npolys, 1);

        dtNavMeshCreateParams params{};
        params.verts = mesh->verts;
        params.vertCount = mesh->nverts;
        params.polys = mesh->polys;
        params.polyAreas = mesh->areas;
        params.polyFlags = mesh->flags;
        params.polyCount = mesh->npolys;
        params.nvp = mesh->nvp;
        params.walkableHeight = AgentHeight;
        params.walkableRadius = agentRadius;
        params.walkableClimb = AgentClimb;
        rcVcopy(params.bmin, mesh->bmin);
        rcVcopy(params.bmax, mesh->bmax);
        params.cs = cell;
        params.ch = CellHeight;

        // DT_TILE_FREE_DATA hands the data to the mesh, which frees it with the tile, so it is not
        // freed here.
        unsigned char* data = nullptr;
        int size = 0;
        return dtCreateNavMeshData(&params, &data, &size) &&
               dtStatusSucceed(outMesh.init(data, size, DT_TILE_FREE_DATA));
    }

private:
    bool LayFloors(NavMesh::Surface inFloors) {
        // Recast rounds heights up; sunk by half a step, a floor at a round height comes out at exactly that height.
        for (Vec3& point : inFloors) point.y -= CellHeight / 2;
        // The points come in threes and share nothing between triangles, so the corner indices
        // simply count up.
        const int pointCount = int(inFloors.size()), triangleCount = pointCount / 3;
        std::vector<int> corners(pointCount);
        std::iota(corners.begin(), corners.end(), 0);
        // Marking only raises triangles to walkable; those too steep or facing down keep this
        // value.
        std::vector<unsigned char> areas(triangleCount, RC_NULL_AREA);
        rcMarkWalkableTriangles(&context, MaxSlope, &inFloors[0].x, pointCount, corners.data(), triangleCount,
                                areas.data());

        // What is not walked on only costs time.
        NavMesh::Surface tops;
        for (int i = 0; i < pointCount; ++i)
            if (areas[i / 3] != RC_NULL_AREA) tops.push_back(inFloors[i]);
        // Only after the loop, which looks triangles up by their old numbers. From here on areas
        // again has one entry for every three points in tops.
        std::erase(areas, RC_NULL_AREA);
        if (tops.empty()) return false;

        int width = 0, depth = 0;
        rcCalcGridSize(&area.min.x, &area.max.x, cell, &width, &depth);
        // In height steps of 1/16: 48 for the agent's height and 8 for its climb.
        const int height = int(AgentHeight / CellHeight), climb = int(AgentClimb / CellHeight);
        const Baked<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
        // Erosion comes last and takes whole cells, rounded up: a radius of 0.6 with cells of 0.5
        // takes two cells, or 1, off the floor's edges.
        return rcCreateHeightfield(&context, *solid, width, depth, &area.min.x, &area.max.x, cell, CellHeight) &&
               rcRasterizeTriangles(&context, &tops[0].x, areas.data(), int(areas.size()), *solid, climb) &&
               rcBuildCompactHeightfield(&context, height, climb, *solid, *open) &&
               rcErodeWalkableArea(&context, int(std::ceil(agentRadius / cell)), *open);
    }

    rcContext context{false};
    Baked<rcCompactHeightfield> open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Bounds area;
    float agentRadius;
    float cell = FinestCell;
    bool isSound = false;
};

}  // namespace

std::shared_ptr<NavMesh> NavMesh::Bake(const Surface& inFloors, const std::vector<Surface>& inWalls,
                                       float inAgentRadius) {
    if (inFloors.empty()) return nullptr;
    NavBaker baker(inFloors, inAgentRadius);
    for (const Surface& wall : inWalls) baker.Block(wall);

    auto mesh = std::make_shared<NavMesh>();
    // Kept for agents, who add only what their own girth needs beyond it.
    mesh->agentRadius = inAgentRadius;
    // The query keeps a pointer to the polygons, so the two must stay together in one object that
    // does not move.
    if (!baker.Finish(mesh->polygons) || dtStatusFailed(mesh->query.init(&mesh->polygons, MaxSearchNodes)))
        return nullptr;
    return mesh;
}

std::shared_ptr<NavMesh>& NavMesh::Current() {
    // Handed out by reference, so that assigning to it swaps the mesh; agents notice when they
    // next compare it with their route's.
    static std::shared_ptr<NavMesh> current;
    return current;
}

std::optional<NavMesh::Spot> NavMesh::Nearest(const Vec3& inPoint, float inReach) const {
    for (const float reach : {std::min(CloseReach, inReach), inReach}) {
        const Vec3 extent{reach};
        Spot spot{0, inPoint};
        query.findNearestPoly(&inPoint.x, &extent.x, &filter, &spot.polygon, &spot.position.x);
        // Detour searches a box, whose corners lie further off than the reach: with a reach of 1,
        // a point 0.9 away along both x and z is in the box but 1.27 away.
        if (spot.polygon && Distance(spot.position, inPoint) <= reach) return spot;
    }
    return std::nullopt;
}

Vec3 NavMesh::WalkToward(const Spot& inFrom, const Vec3& inTo) const {
    std::vector<dtPolyRef> crossed;
    const Vec3 end = Lerp(inFrom.position, inTo, CastWalk(inFrom, inTo, crossed));
    Vec3 onMesh = inFrom.position;
    // The cast works on the ground plane, so the end has only the straight line's height until it
    // is put on the last polygon crossed. If none was crossed, the walk stays at its start.
    if (!crossed.empty()) query.closestPointOnPoly(crossed.back(), &end.x, &onMesh.x, nullptr);
    return onMesh;
}

Vec3 NavMesh::SlideToward(const Spot& inFrom, const Vec3& inTo) const {
    std::array<dtPolyRef, MaxSlidePolygons> visited;
    int count = 0;
    // Stays the answer if Detour turns the call down.
    Vec3 end = inFrom.position;
    query.moveAlongSurface(inFrom.polygon, &inFrom.position.x, &inTo.x, &filter, &end.x, visited.data(), &count,
                           MaxSlidePolygons);
    return end;
}

std::vector<dtPolyRef> NavMesh::FindPolygons(const Spot& inFrom, const Spot& inTo) const {
    // The search goes by the middles of edges and can miss a straight line, so that is tried first.
    std::vector<dtPolyRef> way;
    if (CastWalk(inFrom, inTo.position, way) >= 1 && !way.empty()) return way;

    way.resize(MaxWayPolygons);
    int count = 0;
    // When the goal cannot be reached, Detour gives the way to the polygon it found nearest to it,
    // so the last one need not be inTo's. A failed search gives an empty way.
    query.findPath(inFrom.polygon, inTo.polygon, &inFrom.position.x, &inTo.position.x, &filter, way.data(), &count,
                   MaxWayPolygons);
    way.resize(count);
    return way;
}

float NavMesh::CastWalk(const Spot& inFrom, const Vec3& inTo, std::vector<dtPolyRef>& outPolygons) const {
    outPolygons.resize(MaxWayPolygons);
    float share = 0;
    int count = 0;
    Vec3 wallNormal;
    query.raycast(inFrom.polygon, &inFrom.position.x, &inTo.x, &filter, &share, &wallNormal.x, outPolygons.data(),
                  &count, MaxWayPolygons);
    outPolygons.resize(count);
    // Detour reports a huge number when no wall is hit, which becomes 1 here, the whole way. A
    // wall 4 along a walk of 10 gives 0.4.
    return std::min(share, 1.0f);
}
