/*
 * Rebuilds the level object below the dungeon's own. The config gives the grid model, the model
 * gives the square map, and from these two come the colliders and the dressing. The navigation
 * surface and then the listeners follow, when all of that stands.
 */
#include "engine/dungeon/Dungeon.h"

#include "engine/dungeon/DungeonDresser.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"

namespace {

constexpr const char* LevelName = "Level";
constexpr float FloorThickness = 1;
constexpr float WallThickness = 4;
constexpr float WallHeight = 12;

// The corners may come in any order. A 5 by 6 cell at the origin, with squares of 10, runs from
// (0, 0, 0) to (50, -1, 60): centre (25, -0.5, 30), size (50, 1, 60), its top at y = 0.
void AddSolidBox(SceneObject& ioLevel, const char* inName, Layer inLayer, const Vec3& inCorner,
                 const Vec3& inOpposite) {
    SceneObject& object = SceneObject::Create(inName, &ioLevel);
    object.layer = inLayer;
    object.SetLocalPosition((inCorner + inOpposite) / 2.0f);
    object.Add<BoxCollider>().size = glm::abs(inOpposite - inCorner);
}

/// One box for each straight run of wall.
void AddWallBoxes(SceneObject& ioLevel, Layer inLayer, const GridModel& inModel, const SquareMap& inMap) {
    const auto toWorld = [&](Vec2 inPoint) { return inModel.GridToWorld({inPoint.x, 0, inPoint.y}); };
    inMap.ForEachSquare([&](Vec2i inSquare) {
        for (int side = 0; side < std::ssize(SquareMap::Sides); ++side) {
            const Vec2i outward = SquareMap::Sides[side], along{outward.y, -outward.x};
            // A run starts only where the square behind has no wall on this side; otherwise each
            // of its squares would add a box of its own.
            if (!inMap.HasWall(inSquare, side) || inMap.HasWall(inSquare - along, side)) continue;
            int length = 1;
            while (inMap.HasWall(inSquare + along * length, side)) ++length;

            // The end of the run's first edge. For square (2, 3), outward (0, 1) and three squares
            // of 10, it is (2, 4), and the box spans (20, 0, 40) to (50, 12, 44), so its thickness
            // lies outside the floor.
            const Vec2 start = Vec2(inSquare) + 0.5f + Vec2(outward - along) * 0.5f;
            const Vec3 body = Vec3(outward.x, 0, outward.y) * WallThickness + Axis::Up * WallHeight;
            AddSolidBox(ioLevel, "Wall", inLayer, toWorld(start), toWorld(start + Vec2(along * length)) + body);
        }
    });
}

}  // namespace

REGISTER_COMPONENT(DungeonListener)
REGISTER_COMPONENT(Dungeon)

void Dungeon::Build() {
    for (SceneObject* child : Object().Children()) {
        if (child->name != LevelName) continue;
        child->Hide();
        child->Destroy();
    }

    model = GridModel::Generate(config);
    const SquareMap map(model);
    SceneObject& level = SceneObject::Create(LevelName, &Object());
    for (const DungeonCell& cell : model.cells)
        AddSolidBox(level, "Floor", floorLayer, model.GridToWorld(cell.location),
                    model.GridToWorld(cell.location + cell.size) - Axis::Up * FloorThickness);
    AddWallBoxes(level, wallLayer, model, map);
    if (theme) DungeonDresser(model, map, *theme, level).Dress();
    if (surface) surface->Build();

    // Goes by index and reads the size afresh, so a listener may add components meanwhile.
    for (size_t i = 0; i < Object().Components().size(); ++i)
        if (auto* listener = dynamic_cast<DungeonListener*>(Object().Components()[i].get()))
            listener->OnPostDungeonBuild(*this, &model);
}
