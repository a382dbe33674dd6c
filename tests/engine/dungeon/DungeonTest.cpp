#include <gtest/gtest.h>

#include <set>

#include "engine/Engine.h"
#include "engine/dungeon/Dungeon.h"
#include "engine/dungeon/DungeonTheme.h"
#include "engine/dungeon/SquareMap.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ObjectTemplate.h"

namespace {

int ReachableSquares(const SquareMap& inMap, Vec2i inStart) {
    std::set<std::pair<int, int>> seen;
    for (std::vector<Vec2i> open{inStart}; !open.empty();) {
        const Vec2i square = open.back();
        open.pop_back();
        if (!inMap.IsFloor(square) || !seen.emplace(square.x, square.y).second) continue;
        for (const Vec2i side : SquareMap::Sides) open.push_back(square + side);
    }
    return int(seen.size());
}

TEST(GridModel, HasItsRoomsWithEveryCellReachableAndNoneOverlappingForAnySeed) {
    for (int seed = -100; seed < 400; ++seed) {
        const int extraRooms = (seed + 100) % 9;
        const GridModel model = GridModel::Generate({15 * extraRooms, seed * 5'000'011});
        int squares = 0, rooms = 0;
        for (const DungeonCell& cell : model.cells) {
            squares += cell.size.x * cell.size.z;
            rooms += cell.type == CellType::Room;
        }
        ASSERT_EQ(rooms, 3 + extraRooms) << seed;
        ASSERT_EQ(ReachableSquares(SquareMap(model), {0, 0}), squares) << seed;
        ASSERT_EQ(model.FindFurthestRooms().size(), 2u) << seed;
    }
}

TEST(GridModel, FindsTheFurthestRoomsByTheWayAndNotAsTheCrowFlies) {
    GridModel horseshoe;
    horseshoe.cells = {{1, CellType::Room, {0, 0, 0}, {2, 0, 2}},
                       {2, CellType::Corridor, {2, 0, 0}, {8, 0, 1}},
                       {3, CellType::Room, {10, 0, 0}, {2, 0, 6}},
                       {4, CellType::Corridor, {2, 0, 5}, {8, 0, 1}},
                       {5, CellType::Room, {0, 0, 4}, {2, 0, 2}}};
    const auto furthest = horseshoe.FindFurthestRooms();
    EXPECT_EQ(std::pair(furthest.at(0).id, furthest.at(1).id), std::pair(1, 5));
}

constexpr const char* Themes[] = {"Theme/Crypt", "Theme/Desert", "Theme/Forge", "Theme/Frost"};

class DungeonTest : public testing::Test {
protected:
    void TearDown() override { Engine::Reset(); }

    static Dungeon& Build(int inSeed, const std::string& inTheme = "Theme/Crypt") {
        Engine::Reset();
        const std::string yaml = "use: " + inTheme + R"(
with:
  NavSurface: {floors: Floor, walls: Wall, buildOnCreate: false}
  Dungeon: {theme: ., surface: ., floorLayer: Floor, wallLayer: Wall})";
        auto& dungeon = *ObjectTemplate::Parse(Value::FromYaml(yaml, "test"), "Dungeon").Instantiate().Get<Dungeon>();
        dungeon.config.seed = inSeed;
        dungeon.Build();
        return dungeon;
    }
};

TEST_F(DungeonTest, EveryCellCanBeWalkedToAndWallsCloseItIn) {
    for (int seed = 0; seed < 24; ++seed) {
        const GridModel& model = Build(seed, Themes[seed % 4]).Model();
        const Vec3 start = model.GridToWorld(model.FindFurthestRooms().at(0).Center());
        for (const DungeonCell& cell : model.cells) {
            const Vec3 center = model.GridToWorld(cell.Center());
            const std::vector<Vec3> path = NavSurface::FindPath(start, center);
            ASSERT_FALSE(path.empty());
            EXPECT_LT(Distance(path.back(), center), 0.1f) << "seed " << seed << ", cell " << cell.id;
            for (const Vec2i side : SquareMap::Sides)
                EXPECT_TRUE(
                    Physics::Raycast({center + Vec3{1}, Vec3(side.x, 0, side.y)}, 2000, LayerMask::Named("Wall")));
        }
    }
}

TEST_F(DungeonTest, OneSeedAlwaysBuildsTheSameLevel) {
    const auto verticesFor = [](int inSeed) {
        std::vector<Vec3> vertices;
        for (const MeshRenderer* renderer : Build(inSeed).Object().GetAllInChildren<MeshRenderer>())
            vertices.insert(vertices.end(), renderer->mesh->vertices.begin(), renderer->mesh->vertices.end());
        return vertices;
    };
    const std::vector<Vec3> first = verticesFor(7);
    EXPECT_TRUE(first != verticesFor(8));
    EXPECT_TRUE(first == verticesFor(7));
}

// The stage camera draws faint what stands between it and the hero, but not what stands within reach of him: a piece
// in a room's corner, or a pillar where walls meet (it stands out into the floor beyond the walls' own boxes), that
// rises to his middle must keep him off with a wall of its own, or he hides behind it or inside it; and what it shows
// stands on a layer that the camera sees through, off the wall's, or it hides him when he stands behind it: a pile of
// crates that its wall's layer held solid hid half of him by the crypt's door.
TEST_F(DungeonTest, EveryCornerPieceAndPillarTallerThanTheHerosMiddleKeepsHimAtArmsLength) {
    constexpr float HerosMiddle = 1.5f;
    const SceneObject& rig = ObjectTemplate::Load("InGameObject/StageCamera")->Instantiate();
    const LayerMask seeThrough = rig.Find("CameraRoot/Boom/Lens")->Get<Camera>()->seeThrough;
    for (const char* themeName : Themes) {
        SceneObject& themeObject = ObjectTemplate::Load(themeName)->Instantiate();
        const DungeonTheme& theme = *themeObject.Get<DungeonTheme>();
        std::vector<DungeonTheme::Pieces> standing{theme.pillars};
        for (const DungeonTheme::Scatter& entry : theme.scatter)
            if (entry.place == DungeonTheme::Scatter::Place::Corner) standing.push_back(entry.pieces);
        for (const DungeonTheme::Pieces& pieces : standing) {
            for (const ObjectTemplate* piece : pieces) {
                SceneObject& sample = piece->Instantiate();
                Vec3 low{1e9f}, high{-1e9f};
                for (const MeshRenderer* renderer : sample.GetAllInChildren<MeshRenderer>())
                    for (const Vec3& vertex : renderer->mesh->vertices) {
                        const Vec3 placed = Vec3(renderer->Object().WorldMatrix() * Vec4(vertex, 1));
                        low = glm::min(low, placed), high = glm::max(high, placed);
                    }
                const std::string name = std::string(themeName) + " " + piece->Name();
                if (high.y <= HerosMiddle) continue;
                for (const MeshRenderer* renderer : sample.GetAllInChildren<MeshRenderer>())
                    EXPECT_TRUE(seeThrough.Has(renderer->Object().layer))
                        << name << ": " << renderer->Object().name << " never fades before the hero";
                const BoxCollider* wall = sample.GetInChildren<BoxCollider>();
                ASSERT_TRUE(wall) << name;
                EXPECT_TRUE(LayerMask::Named("Wall").Has(wall->Object().layer)) << name;
                // The hero may come no nearer than the edge of the shape's widest part, less a voxel.
                const Vec3 wallLow = wall->center - wall->size * 0.5f, wallHigh = wall->center + wall->size * 0.5f;
                for (const int axis : {0, 2}) {
                    EXPECT_LE(wallLow[axis], low[axis] + 0.5f) << name << " axis " << axis;
                    EXPECT_GE(wallHigh[axis], high[axis] - 0.5f) << name << " axis " << axis;
                }
            }
        }
    }
}

// The stage camera draws faint a whole mesh on its see-through layers wherever it stands between the camera and the
// hero, and the pieces of a dungeon are merged into a few meshes an area. The ground he walks on stays solid: no mesh
// on those layers, merged or not, has a face flush with the floor, in any dungeon or any arena, so that a faded area of
// weeds and bones never takes the flagstones with it.
TEST_F(DungeonTest, NoGroundOfADungeonOrAnArenaStandsOnALayerThatTheStageCameraSeesThrough) {
    constexpr float FloorTop = 0.15f, FloorBottom = -0.3f;
    const SceneObject& rig = ObjectTemplate::Load("InGameObject/StageCamera")->Instantiate();
    const LayerMask seeThrough = rig.Find("CameraRoot/Boom/Lens")->Get<Camera>()->seeThrough;
    ASSERT_NE(seeThrough, LayerMask{});
    const auto expectSolidGround = [&](const SceneObject& inRoot, const std::string& inName) {
        int meshes = 0;
        for (const MeshRenderer* renderer : inRoot.GetAllInChildren<MeshRenderer>()) {
            ++meshes;
            if (!renderer->mesh || !seeThrough.Has(renderer->Object().layer)) continue;
            const Mesh& mesh = *renderer->mesh;
            const Mat4 placement = renderer->Object().WorldMatrix();
            const bool isMirrored = glm::determinant(glm::mat3(placement)) < 0;
            int flush = 0;
            for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
                const auto place = [&](size_t inCorner) {
                    return Vec3(placement * Vec4(mesh.vertices[mesh.triangles[inCorner]], 1));
                };
                const Vec3 a = place(i), b = place(i + 1 + isMirrored), c = place(i + 2 - isMirrored);
                const float height = (a.y + b.y + c.y) / 3;
                if (Normalized(glm::cross(b - a, c - a)).y > 0.99f && height > FloorBottom && height < FloorTop)
                    ++flush;
            }
            EXPECT_EQ(flush, 0) << inName << ": " << renderer->Object().Path();
        }
        EXPECT_GT(meshes, 0) << inName;
    };
    for (int seed = 0; seed < 8; ++seed)
        expectSolidGround(Build(seed, Themes[seed % 4]).Object(), fmt::format("{} seed {}", Themes[seed % 4], seed));
    for (const char* arena : {"Set/Arena_Crypt", "Set/Arena_Desert", "Set/Arena_Frost", "Set/Arena_Forge"})
        expectSolidGround(ObjectTemplate::Load(arena)->Instantiate(), arena);
}

// Each lamp is paid for by every pixel of each mesh whose box it reaches, so the rooms' still pieces are joined into
// one mesh for each square rather than for a block of them: a floor then pays for the lamps near its own square, not
// for every lamp that reaches any corner of a wider block.
TEST_F(DungeonTest, TheRoomsJoinedMeshesReachNoFurtherThanAboutASquare) {
    for (int seed = 0; seed < 8; ++seed) {
        const Dungeon& dungeon = Build(seed, Themes[seed % 4]);
        const float square = dungeon.Model().config.gridCellSize.x;
        float widest = 0;
        for (const MeshRenderer* renderer : dungeon.Object().GetAllInChildren<MeshRenderer>()) {
            if (!renderer->Object().name.starts_with("Area")) continue;
            const Vec3 size = renderer->mesh->bounds.Size();
            widest = std::max({widest, size.x, size.z});
        }
        EXPECT_GT(widest, 0) << Themes[seed % 4] << " seed " << seed;
        EXPECT_LE(widest, 1.5f * square) << Themes[seed % 4] << " seed " << seed;
    }
}

}  // namespace
