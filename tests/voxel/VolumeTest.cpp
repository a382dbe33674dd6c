/*
 * Drives voxel edits through a volume's current frame and follows them to meshes and colliders. An
 * edit writes the voxel array and marks chunks; an update hands marked chunks to background jobs,
 * whose results are applied later. A quad count taken straight after an edit therefore still shows
 * the old mesh until Settle has run. The last test enters from the other side, loading a frame
 * from its serialized voxels.
 */
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "tests/voxel/VolumeFixture.h"

namespace {

using Tesselo::TesseloPoint;
using Tesselo::VoxelState;
using VolumeTest = VolumeFixture;
using ChunkList = std::vector<TesseloPoint>;

// Chunks are 16 cells wide and the lists compare in order, own chunk first. Cell 16 is the first
// of chunk 1, so editing it can bare or cover a face in chunk 0. Cell 31 ends the grid and has no
// neighbour beyond; cell 32 lies outside and marks nothing.
TEST_F(VolumeTest, AnEditMarksItsChunkAndThenTheFaceNeighbours) {
    const struct {
        TesseloPoint cell;
        ChunkList marked;
    } cases[] = {
        {{0, 0, 0}, {{0, 0, 0}}},  {{16, 1, 1}, {{1, 0, 0}, {0, 0, 0}}},
        {{31, 1, 1}, {{1, 0, 0}}}, {{15, 15, 15}, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
        {{32, 0, 0}, {}},
    };
    for (const auto& [cell, marked] : cases) {
        Tesselo::Frame& frame = MakeVolume("").GetCurrentFrame();
        frame.SetVoxelAtArrayPosition(cell, Red);
        EXPECT_EQ(frame.ChunksToUpdate(), marked) << cell.X;
    }
}

TEST_F(VolumeTest, OnlyAChangeOfLookMarksAChunk) {
    const struct {
        Tesselo::Voxel before, after;
        bool isMarked;
    } cases[] = {
        {Red, {VoxelState::Active, 0, {255, 0, 0, 9}}, false},
        {Red, {VoxelState::Active, 1, Red.Color}, true},
        {Red, {VoxelState::Hidden, 0, Red.Color}, true},
        {{}, {VoxelState::Hidden, 0, Red.Color}, false},
    };
    for (const auto& [before, after, isMarked] : cases) {
        Tesselo::Frame& frame = MakeVolume("XSize: 1, YSize: 1, ZSize: 1").GetCurrentFrame();
        // Writing the array directly leaves no mark, so the count below belongs to the tested edit
        // alone.
        frame.Voxels->front() = before;
        frame.SetVoxelAtArrayPosition({}, after);
        // The voxel must be stored even when no chunk is marked, as with the colour whose last
        // byte is 9.
        EXPECT_EQ(frame.GetVoxelAtArrayPosition({}), after);
        EXPECT_EQ(frame.ChunksToUpdate().size(), size_t(isMarked));
    }

    Tesselo::Frame& frame = MakeVolume("").GetCurrentFrame();
    frame.SetVoxelStateAtArrayPosition({}, VoxelState::Hidden);
    EXPECT_EQ(frame.ChunksToUpdate().size(), 1u);
}

TEST_F(VolumeTest, WorldPositionsFollowPivotAndPlacementAndTruncateTowardZero) {
    Tesselo::Volume& volume = MakeVolume("XSize: 4, VoxelSize: 0.5, Pivot: [1, 0, 0]");
    volume.Object().SetLocal({{10, 0, 0}, Euler(0, 90, 0)});  // the grid's x now runs from z = 1 toward -z
    Engine::Step();

    // Grid x is (1 - z) / 0.5. Here z = 1.25 gives -0.5, which truncates to cell 0, the same cell
    // that z = 0.75 reaches with 0.5. Below, 1.51 gives -1.02 and -1.01 gives 4.02, cells -1 and
    // 4, both outside.
    EXPECT_EQ(volume.SetVoxelAtWorldPosition({10.1f, 0.1f, 1.25f}, Red), Vec3(0));
    EXPECT_EQ(volume.GetVoxelAtWorldPosition({10.1f, 0.1f, 0.75f}), Red);
    EXPECT_EQ(volume.GetVoxelAtWorldPosition({10.1f, 0.1f, 1.51f}), std::nullopt);
    EXPECT_EQ(volume.GetVoxelAtWorldPosition({10.1f, 0.1f, -1.01f}), std::nullopt);
    // The result is the cell's centre: z = 1 - 3.5 * 0.5 = -0.75.
    EXPECT_LT(Distance(volume.GetCurrentFrame().GetVoxelWorldPosition({3, 0, 0}), {10.25f, 0.25f, -0.75f}), 1e-4f);
}

TEST_F(VolumeTest, EditsReachMeshesAndCollidersInTheBackground) {
    Tesselo::Volume& volume = MakeVolume("XSize: 20, YSize: 1, ZSize: 1, CollisionMode: MeshColliderConcave");
    Tesselo::Frame& frame = volume.GetCurrentFrame();
    frame.CreateChunks();
    frame.SetVoxelAtArrayPosition({19, 0, 0}, Red);
    EXPECT_EQ(QuadCount(volume), 0u);
    Settle();
    // Cells 16 to 19 fall in the second chunk, which the grid's end cuts short. The reference is
    // used again after the next edit, so the chunk object must outlive its mesh.
    const SceneObject& shortChunk = *volume.Object().Find("Chunk (1,0,0)");
    EXPECT_EQ(QuadCount(volume), 6u);
    EXPECT_NEAR(shortChunk.Get<MeshCollider>()->WorldBounds().max.x, 2, 1e-5);

    frame.SetVoxelAtArrayPosition({19, 0, 0}, {});
    Settle();
    EXPECT_EQ(QuadCount(volume), 0u);
    EXPECT_EQ(shortChunk.Get<MeshCollider>()->mesh, nullptr);
}

TEST_F(VolumeTest, ABusyChunkKeepsItsMarkUntilItsJobIsInAndNeverUndoesAFullRebuild) {
    Tesselo::Volume& volume = MakeVolume("XSize: 8, YSize: 1, ZSize: 1");
    Tesselo::Frame& frame = volume.GetCurrentFrame();
    // The voxels lie two apart so that no faces touch and each adds exactly six quads.
    const auto requestWith = [&](int inX) {
        frame.SetVoxelAtArrayPosition({inX, 0, 0}, Red);
        frame.UpdateChunks(false);
    };
    requestWith(0);
    requestWith(2);  // its chunk is meshing the first voxel still, or holds that mesh unapplied
    EXPECT_EQ(frame.ChunksToUpdate(), (ChunkList{{0, 0, 0}}));
    // The second voxel needs a job of its own, which can start only once the first result is in,
    // hence several rounds.
    for (int step = 0; step < 3; ++step) Settle();
    EXPECT_TRUE(frame.ChunksToUpdate().empty());
    EXPECT_EQ(QuadCount(volume), 12u);

    requestWith(4);
    (*frame.Voxels)[6] = Red;
    // Voxel 6 was written without a mark, so only the full rebuild can pick it up. The job
    // requested for voxel 4 knows three voxels; were its result applied last, the count would be
    // 18.
    volume.UpdateAllChunks();
    Settle();
    EXPECT_EQ(QuadCount(volume), 24u);
}

TEST_F(VolumeTest, SurvivesEditsAndDestructionUnderRunningJobs) {
    RandomStream random(1);
    for (int round = 0; round < 5; ++round) {
        const Ref<Tesselo::Volume> volume = &MakeVolume("");
        for (int edit = 0; edit < 2000; ++edit) {
            volume->GetCurrentFrame().SetVoxelAtArrayPosition(
                {random.Range(0, 32), random.Range(0, 32), random.Range(0, 32)}, Red);
            // Stepping now and then lets results come in between edits, while the full rebuilds at
            // edits 0, 700 and 1400 overlap jobs under way.
            if (edit % 100 == 0) Engine::Step();
            if (edit % 700 == 0) volume->UpdateAllChunks();
        }
        // A loose floor, since the last 99 edits come after the last step.
        EXPECT_GT(QuadCount(*volume), 6000u);
        volume->Object().Destroy();
        Engine::Step();
        EXPECT_EQ(volume, nullptr);
    }
    // Jobs may outlast the volume that started them, so they are waited for before the test ends.
    WorkerPool::WaitUntilIdle();
}

TEST_F(VolumeTest, ACopyStartsFromTheStoredVoxelsAndNotFromLaterEdits) {
    Tesselo::Volume::IsAuthoring = true;
    Tesselo::Frame& authored = MakeVolume("XSize: 4, YSize: 2, ZSize: 1").GetCurrentFrame();
    authored.GenerateBasic(Tesselo::FillMode::BaseOnly);
    authored.SetVoxelAtArrayPosition({3, 1, 0}, Red);
    // The scroll wraps around: the red voxel goes from x = 3 to x = 0, where the loaded frame must
    // show it.
    authored.ScrollX(1);
    Tesselo::Volume::IsAuthoring = false;

    SceneObject& stored = Make(
        "{with: {Volume: {Frames: [F], XSize: 4, YSize: 2, ZSize: 1}}, children: [{name: F, with: {Frame: "
        "{bserializedVoxels: '" +
        WriteValue(authored.bserializedVoxels).text + "'}}}]}");
    Tesselo::Frame& frame = stored.Get<Tesselo::Volume>()->GetCurrentFrame();
    EXPECT_EQ(frame.GetVoxelAtArrayPosition({0, 1, 0}), Red);
    EXPECT_GT(QuadCount(*stored.Get<Tesselo::Volume>()), 0u);

    // Changes only the live voxels, as authoring is off; the clone must still match what was
    // serialized.
    frame.ScrollY(1);
    EXPECT_EQ(*stored.Clone(nullptr).Get<Tesselo::Volume>()->GetCurrentFrame().Voxels, *authored.Voxels);
}

}  // namespace
