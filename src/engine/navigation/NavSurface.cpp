/*
 * Gathers the enabled, non-trigger colliders below an object into floor triangles and wall
 * surfaces, bakes them into the shared NavMesh::Current, and answers point, walk and path queries
 * from it. The queries are static and read whichever mesh is current, so they give nothing before
 * the first bake or after one that yields no mesh. currentSurface records whose bake is in place.
 */
#include "engine/navigation/NavSurface.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavRoute.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PlacedShape.h"

namespace {

constexpr float StartReach = 30;
const NavSurface* currentSurface = nullptr;  // the one that made NavMesh::Current

}  // namespace

REGISTER_COMPONENT(NavSurface)

void NavSurface::OnCreate() {
    if (buildOnCreate) Build();
}

void NavSurface::OnDestroy() {
    // Once another surface has built, the mesh is that one's and has to outlast this object.
    if (currentSurface != this) return;
    currentSurface = nullptr;
    NavMesh::Current() = nullptr;
}

void NavSurface::Build() {
    NavMesh::Surface floorPoints;
    std::vector<NavMesh::Surface> wallSurfaces;
    for (const Collider* collider : Object().GetAllInChildren<Collider>()) {
        if (collider->trigger || !collider->IsEnabled()) continue;
        const Layer layer = collider->Object().layer;
        NavMesh::Surface surface = PlacedShape::Of(*collider).Surface();
        // A layer in both masks counts as floor. Floors merge into one list, but walls stay apart,
        // since Bake blocks one outline for each.
        if (floors.Has(layer))
            floorPoints.insert(floorPoints.end(), surface.begin(), surface.end());
        else if (walls.Has(layer))
            wallSurfaces.push_back(std::move(surface));
    }

    currentSurface = this;
    NavMesh::Current() = NavMesh::Bake(floorPoints, wallSurfaces, agentRadius);
    if (!NavMesh::Current() && !floorPoints.empty()) Log::Error("{}: nothing is walkable", Object().Path());
}

std::optional<Vec3> NavSurface::Nearest(const Vec3& inPoint, float inReach) {
    const auto spot = NavMesh::Current() ? NavMesh::Current()->Nearest(inPoint, inReach) : std::nullopt;
    return spot ? std::optional(spot->position) : std::nullopt;
}

std::optional<Vec3> NavSurface::WalkToward(const Vec3& inFrom, const Vec3& inTo) {
    const auto start = NavMesh::Current() ? NavMesh::Current()->Nearest(inFrom, StartReach) : std::nullopt;
    return start ? std::optional(NavMesh::Current()->WalkToward(*start, inTo)) : std::nullopt;
}

std::vector<Vec3> NavSurface::FindPath(const Vec3& inFrom, const Vec3& inTo) {
    NavRoute route;
    route.Place(NavMesh::Current(), inFrom);
    if (!route.IsPlaced()) return {};
    // When no way is found, Corners is empty and the path is the start alone.
    route.SetDestination(inTo);
    std::vector<Vec3> corners = route.Corners();
    corners.insert(corners.begin(), route.Position());
    return corners;
}
