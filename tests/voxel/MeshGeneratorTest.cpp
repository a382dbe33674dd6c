/*
 * Checks the greedy, culled and marching meshers on small voxel grids, and the tables behind the
 * marching one. A test fills a TestGrid, adjusts its request if needed and runs a mesher, which
 * fills a new mesh. The quad checks rely on four vertices and six indexes per quad, stored in the
 * same sequence. The culled mesher, with its one quad per open face, is the yardstick for the
 * greedy one: both results are cut into unit faces and compared.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "voxel/meshing/MarchingTables.h"
#include "voxel/meshing/MeshGenerator.h"

namespace {

using Tesselo::ChunkMesh;
using Tesselo::MeshGenerator;
using Tesselo::MeshRequest;
using Tesselo::TesseloPoint;
using Mesher = void (*)(const Tesselo::VoxelArray&, const MeshRequest&, ChunkMesh&);

constexpr Color32 Brick{200, 100, 50, 255};
// Brick darkened by a shade intensity of 0.2: 200 becomes 160, 100 becomes 80 and 50 becomes 40,
// with alpha unchanged.
constexpr Color32 ShadedBrick{160, 80, 40, 255};

// Voxels together with the request that describes them. The request starts out covering the whole
// grid and may be narrowed to a chunk afterwards.
struct TestGrid {
    explicit TestGrid(TesseloPoint inSize, std::initializer_list<TesseloPoint> inSolid = {})
        : voxels(inSize.Count()), request(MeshRequest::Whole(inSize, 1, 0)) {
        for (const TesseloPoint cell : inSolid) Put(cell);
    }
    // The index comes from the request's frame size, so the request must still describe the frame
    // the voxels were allocated for.
    void Put(TesseloPoint inCell, Color32 inColor = Brick, Tesselo::VoxelState inState = Tesselo::VoxelState::Active) {
        voxels[request.FrameSize().IndexOf(inCell)] = {inState, 0, inColor};
    }
    ChunkMesh Run(Mesher inMesher) const {
        ChunkMesh mesh;
        inMesher(voxels, request, mesh);
        return mesh;
    }

    Tesselo::VoxelArray voxels;
    MeshRequest request;
};

// The same seed gives the same grid, so a failure can be repeated. A second draw, made for filled
// cells, gives some of them another colour, which keeps faces from merging everywhere.
TestGrid NoisyGrid(TesseloPoint inSize, int inSeed) {
    RandomStream random(inSeed);
    TestGrid grid(inSize);
    inSize.ForEachCell([&](TesseloPoint inCell) {
        if (random.Range(0, 10) < 6) grid.Put(inCell, random.Range(0, 8) ? Brick : Color32{1, 2, 3, 4});
    });
    return grid;
}

// The range must lie within the list; it is not checked here.
template <class T>
std::vector<T> Slice(const std::vector<T>& inList, size_t inFirst, size_t inCount) {
    return {inList.begin() + inFirst, inList.begin() + inFirst + inCount};
}

// The length is twice the triangle's area, so half of a unit face gives a vector of length 1 that
// can be compared exactly. Its direction follows the order of the indexes.
Vec3 TriangleNormal(const ChunkMesh& inMesh, size_t inFirstIndex) {
    const auto corner = [&](int inWhich) { return inMesh.vertices[inMesh.indexes[inFirstIndex + inWhich]]; };
    return glm::cross(corner(1) - corner(0), corner(2) - corner(0));
}

/// Each quad cut into unit faces: place and facing, with the quad's colours and split.
std::multiset<std::vector<int>> UnitFaces(const ChunkMesh& inMesh) {
    // A multiset, so that a face drawn twice does not pass for one drawn once.
    std::multiset<std::vector<int>> faces;
    for (size_t quad = 0; quad < inMesh.vertices.size() / 4; ++quad) {
        // Vertices 0 and 3 are opposite corners. A quad is flat along one axis, where its size is
        // 0, and the lower bound of 1 keeps the loop from running zero times: (0,1,2) to (3,1,3)
        // has size (3,0,1) and gives three faces. Cutting to integers needs voxel size 1 and no
        // overlap.
        const Vec3i low = inMesh.vertices[4 * quad], size = Vec3i(inMesh.vertices[4 * quad + 3]) - low;
        const Vec3i facing = glm::sign(TriangleNormal(inMesh, 6 * quad)), cells = glm::max(size, 1);
        TesseloPoint{cells.x, cells.y, cells.z}.ForEachCell([&](TesseloPoint inStep) {
            std::vector<int> face{low.x + inStep.X, low.y + inStep.Y, low.z + inStep.Z, facing.x, facing.y, facing.z};
            for (int i = 0; i < 4; ++i) face.push_back(MeshGenerator::ColorToInt(inMesh.colors[4 * quad + i]));
            // Indexes are taken relative to their quad, which leaves the way it is split and not
            // its place in the mesh.
            for (int i = 0; i < 6; ++i) face.push_back(inMesh.indexes[6 * quad + i] - int(4 * quad));
            faces.insert(face);
        });
    }
    return faces;
}

TEST(GreedyMesher, GivesALoneVoxelSixOutwardQuadsInOrder) {
    const ChunkMesh mesh = TestGrid({3, 3, 3}, {{1, 1, 1}}).Run(MeshGenerator::GenerateGreedy);

    ASSERT_EQ(mesh.indexes.size(), 36u);
    EXPECT_EQ(Slice(mesh.vertices, 0, 4), (std::vector<Vec3>{{1, 1, 1}, {1, 1, 2}, {1, 2, 1}, {1, 2, 2}}));
    EXPECT_EQ(Slice(mesh.indexes, 0, 6), (std::vector{3, 2, 0, 0, 1, 3}));
    EXPECT_EQ(Slice(mesh.uvs, 0, 4), (std::vector<Vec2>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    // Each facing holds for two triangles in a row, so triangles 6 and 7 both take entry 3, the
    // one towards +x.
    const Vec3 facings[] = {{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (size_t triangle = 0; triangle < 12; ++triangle)
        EXPECT_EQ(TriangleNormal(mesh, 3 * triangle), facings[triangle / 2]) << triangle;
}

TEST(GreedyMesher, MergesOnlyFacesOfExactlyOneColour) {
    // One colour merges the bar into 6 quads. A middle that differs only in alpha cuts the four
    // long sides in three, 12 plus 2 ends; a hidden middle leaves two lone voxels with 6 each.
    const struct {
        Color32 middle;
        Tesselo::VoxelState state;
        size_t quads;
    } cases[] = {
        {Brick, Tesselo::VoxelState::Active, 6},
        {{200, 100, 50, 254}, Tesselo::VoxelState::Active, 14},
        {Brick, Tesselo::VoxelState::Hidden, 12},
    };
    for (const auto& [middle, state, quads] : cases) {
        TestGrid bar({3, 1, 1}, {{0, 0, 0}, {2, 0, 0}});
        bar.Put({1, 0, 0}, middle, state);
        EXPECT_EQ(bar.Run(MeshGenerator::GenerateGreedy).vertices.size(), 4 * quads);
    }
}

TEST(GreedyMesher, ShadesAndSplitsTheFloorAroundABlock) {
    TestGrid grid({3, 2, 3}, {{0, 1, 0}});
    TesseloPoint{3, 1, 3}.ForEachCell([&](TesseloPoint inCell) { grid.Put(inCell); });
    grid.request.selfShadeIntensity = 0.2f;
    const ChunkMesh mesh = grid.Run(MeshGenerator::GenerateGreedy);

    // The block stands on cell (0,0,0), whose top is therefore closed. Corners touching the block
    // are darkened, which keeps their faces from merging with plain ones. The diagonal neighbour
    // at (1,1,1) has a single dark corner and takes the other split.
    const struct {
        Vec3 low, high;
        std::vector<Color32> colors;
        int firstCorner;  // 2 in the alternative split
    } expected[] = {
        {{0, 1, 1}, {1, 1, 2}, {ShadedBrick, ShadedBrick, Brick, Brick}, 3},
        {{0, 1, 2}, {3, 1, 3}, {Brick, Brick, Brick, Brick}, 3},
        {{1, 1, 0}, {2, 1, 1}, {ShadedBrick, Brick, ShadedBrick, Brick}, 3},
        {{1, 1, 1}, {2, 1, 2}, {ShadedBrick, Brick, Brick, Brick}, 2},
        {{2, 1, 0}, {3, 1, 2}, {Brick, Brick, Brick, Brick}, 3},
    };
    // Upward quads come after those facing -x, -y, -z and +x, so these are skipped first.
    size_t quad = 0;
    while (TriangleNormal(mesh, 6 * quad).y <= 0) ++quad;
    for (const auto& [low, high, colors, firstCorner] : expected) {
        EXPECT_EQ(mesh.vertices[4 * quad], low);
        EXPECT_EQ(mesh.vertices[4 * quad + 3], high);
        EXPECT_EQ(Slice(mesh.colors, 4 * quad, 4), colors);
        EXPECT_EQ(mesh.indexes[6 * quad], int(4 * quad) + firstCorner);
        ++quad;
    }
}

TEST(GreedyMesher, GrowsQuadsWithinTheirPlaneByTheOverlap) {
    TestGrid grid({3, 3, 3}, {{1, 1, 1}});
    grid.request.overlapAmount = 0.25f;
    // Vertices 8 to 11 are the third quad, facing -z: x and y grow from 1..2 to 0.75..2.25 while z
    // stays at 1.
    EXPECT_EQ(Slice(grid.Run(MeshGenerator::GenerateGreedy).vertices, 8, 4),
              (std::vector<Vec3>{{0.75, 0.75, 1}, {0.75, 2.25, 1}, {2.25, 0.75, 1}, {2.25, 2.25, 1}}));
}

TEST(GreedyMesher, CoversTheSameFacesAsTheCulledOneInAnyChunk) {
    const struct {
        TesseloPoint frame, offset, size;
    } cases[] = {
        {{7, 5, 6}, {0, 0, 0}, {7, 5, 6}},
        {{20, 9, 9}, {3, 2, 4}, {11, 4, 5}},  // neighbours hide and shade its border
        {{70, 3, 2}, {0, 0, 0}, {70, 3, 2}},
        {{4, 4, 4}, {3, 3, 3}, {1, 1, 1}},
    };
    for (int seed = 0; seed < 5; ++seed) {
        for (const auto& [frame, offset, size] : cases) {
            TestGrid grid = NoisyGrid(frame, seed);
            // Set only after the noise is in place, since Put relies on the request. The frame is
            // given by its last cell, hence the -1, and odd seeds turn shading on.
            grid.request = {1,      0,      offset.X,    offset.Y,    offset.Z,    size.X,
                            size.Y, size.Z, frame.X - 1, frame.Y - 1, frame.Z - 1, 0.2f * float(seed % 2)};
            EXPECT_EQ(UnitFaces(grid.Run(MeshGenerator::GenerateGreedy)),
                      UnitFaces(grid.Run(MeshGenerator::GenerateCulled)))
                << "width " << frame.X << ", seed " << seed;
        }
    }
}

TEST(CulledMesher, GivesOneQuadForEachOpenFace) {
    const ChunkMesh mesh = TestGrid({3, 1, 1}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}).Run(MeshGenerator::GenerateCulled);
    // Four long sides of 3 faces and 2 ends make 14 quads of 4 vertices; the two contacts between
    // voxels give none.
    EXPECT_EQ(mesh.vertices.size(), 56u);
    EXPECT_EQ(Slice(mesh.vertices, 0, 4), (std::vector<Vec3>{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}}));
}

TEST(MarchingMesher, WrapsSolidVoxelsBeyondTheFirstLayers) {
    const auto triangles = [](const TestGrid& inGrid) {
        return inGrid.Run(MeshGenerator::GenerateMarching).indexes.size() / 3;
    };
    // A voxel in the last layer is wrapped completely, while one in the first layer along x gives
    // no surface at all.
    EXPECT_EQ(triangles(TestGrid({3, 3, 3}, {{2, 2, 2}})), 44u);
    EXPECT_EQ(triangles(TestGrid({3, 3, 3}, {{0, 1, 1}})), 0u);
    TestGrid block({4, 4, 4});
    TesseloPoint{2, 2, 2}.ForEachCell([&](TesseloPoint inCell) {
        block.Put({inCell.X + 1, inCell.Y + 1, inCell.Z + 1});
    });
    EXPECT_EQ(triangles(block), 188u);

    TestGrid lone({3, 3, 3}, {{1, 1, 1}});
    lone.request.voxelSize = 0.1f;
    const ChunkMesh mesh = lone.Run(MeshGenerator::GenerateMarching);
    EXPECT_EQ(Slice(mesh.vertices, 0, 3),
              (std::vector<Vec3>{{0.1f, 0.05f, 0.1f}, {0.1f, 0.1f, 0.05f}, {0.05f, 0.1f, 0.1f}}));
    // Triangles share no vertices, so 44 of them need 132 colours.
    EXPECT_EQ(mesh.colors, std::vector(132, Brick));
    // The dot product with the direction away from the point at 0.125 on each axis is positive
    // only for a triangle that faces outward.
    for (size_t i = 0; i < mesh.indexes.size(); i += 3)
        EXPECT_GT(glm::dot(TriangleNormal(mesh, i), mesh.vertices[i] - 0.125f), 0) << "faces inward";
}

TEST(MarchingMesher, MeetsExactlyAcrossChunks) {
    TestGrid grid = NoisyGrid({5, 5, 6}, 3);
    const ChunkMesh whole = grid.Run(MeshGenerator::GenerateMarching);

    std::vector<Vec3> joined;
    // Each half numbers its vertices from its own start, so the offset is added back. The
    // comparison is exact and ordered: vertices on the seam must come out identical, and the lower
    // half must come first in the whole mesh.
    for (const int offset : {0, 3}) {
        grid.request.zOffset = offset;
        grid.request.zSize = 3;
        for (const Vec3& vertex : grid.Run(MeshGenerator::GenerateMarching).vertices)
            joined.push_back(vertex + Vec3(0, 0, offset));
    }
    EXPECT_EQ(joined, whole.vertices);
}

TEST(MarchingTables, UseExactlyTheCutEdgesOfEachCube) {
    using namespace Tesselo::MarchingTables;
    // Counts triangle corners over every case, three for each of the 820 triangles.
    int corners = 0;
    for (int cube = 0; cube < CaseCount; ++cube) {
        int used = 0;
        for (const int edge : triTable[cube])
            if (edge != EndOfRow) used |= 1 << edge, ++corners;
        // The edges named by a row's triangles must be exactly the bits set for that case: 0x50f
        // stands for edges 0 to 3, 8 and 10.
        EXPECT_EQ(used, edgeTable[cube]) << cube;
    }
    EXPECT_EQ(corners, 3 * 820);
    EXPECT_EQ(edgeTable[5], 0x50f);
}

}  // namespace
