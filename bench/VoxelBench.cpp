/*
 * Times voxel work from a raw read of the data up to a whole body. ReadVoxels and MeshGreedySphere
 * use the same sphere from MakeSphere, so the second can be read as a multiple of the first.
 * BuildBody goes through the game's own tables and BuildManager instead, so it alone sets up
 * folders, engine and player data first. In all three the preparation stays outside the timed
 * loop.
 */
#include <benchmark/benchmark.h>

#include "app/Launch.h"
#include "data/LocalPlayer.h"
#include "engine/Engine.h"
#include "engine/scene/ObjectTemplate.h"
#include "tests/play/driver/ScratchFolder.h"
#include "voxel/meshing/MeshGenerator.h"
#include "voxel/model/BuildManager.h"
#include "voxel/model/DefaultModel.h"

namespace {

constexpr int SphereFrameSide = 32;
constexpr int SphereChunkSide = 16;
constexpr float SphereRadius = 14;
const Tesselo::TesseloPoint SphereFrame{SphereFrameSide, SphereFrameSide, SphereFrameSide};

Tesselo::VoxelArray MakeSphere() {
    Tesselo::VoxelArray voxels(SphereFrame.Count());
    SphereFrame.ForEachCell([&](Tesselo::TesseloPoint inCell) {
        // A cell counts by its centre, measured from the middle of the frame at 16. Near the
        // middle axis, cell 2 lies at 2.5 - 16 = -13.5 and is solid, while cell 1 at -14.5 is not,
        // so two empty cells remain on every side.
        if (glm::length(inCell.ToVector() + 0.5f - SphereFrameSide / 2.0f) <= SphereRadius)
            voxels[SphereFrame.IndexOf(inCell)] = {Tesselo::VoxelState::Active, 0, {200, 100, 50, 255}};
    });
    return voxels;
}

/// The yardstick for meshing: one plain pass over the same voxels.
void ReadVoxels(benchmark::State& ioState) {
    const Tesselo::VoxelArray voxels = MakeSphere();
    for (auto _ : ioState) {
        benchmark::DoNotOptimize(voxels.data());
        int solid = 0;
        for (const Tesselo::Voxel& voxel : voxels) solid += voxel.Active();
        benchmark::DoNotOptimize(solid);
    }
}
BENCHMARK(ReadVoxels)->Unit(benchmark::kMicrosecond);

void MeshGreedySphere(benchmark::State& ioState) {
    const Tesselo::VoxelArray voxels = MakeSphere();
    auto request = Tesselo::MeshRequest::Whole(SphereFrame, 0.1f, 0.2f);
    request.xSize = request.ySize = request.zSize = SphereChunkSide;
    Tesselo::ChunkMesh mesh;
    for (auto _ : ioState) {
        // The offsets are 0 and 16 on each axis, so eight chunks of side 16 cover the frame of 32
        // exactly. Another chunk side needs another chunk count here.
        Tesselo::TesseloPoint{2, 2, 2}.ForEachCell([&](Tesselo::TesseloPoint inChunk) {
            request.xOffset = inChunk.X * SphereChunkSide;
            request.yOffset = inChunk.Y * SphereChunkSide;
            request.zOffset = inChunk.Z * SphereChunkSide;
            Tesselo::MeshGenerator::GenerateGreedy(voxels, request, mesh);
            benchmark::DoNotOptimize(mesh.vertices.data());
        });
    }
}
BENCHMARK(MeshGreedySphere)->Unit(benchmark::kMicrosecond);

/// A hero's six parts from its model table, meshed at once, as an actor builds them.
void BuildBody(benchmark::State& ioState) {
    const ScratchFolder dataFolder;
    UseFolders({.dataFolder = dataFolder.path});
    Engine::Reset();
    LocalPlayer::Instance().InitData();
    const auto* body = ObjectTemplate::Load("Character/DefaultModel");
    if (!body) return ioState.SkipWithError("there is no body template");
    const DefaultModel& model = *body->Instantiate().Get<DefaultModel>();
    const CsvTable<TVoxel>& table = LocalPlayer::TableManager().defaultModelData.at("hero_1");
    for (auto _ : ioState) {
        // Sorting the rows by part is timed along with the meshing.
        const BuildManager::PartRows rows = BuildManager::SortByPart(table);
        for (size_t i = 0; i < rows.size(); ++i) LocalPlayer::BuildManager().MakeParts(rows[i], *model.parts[i]);
    }
    Engine::Reset();
}
BENCHMARK(BuildBody)->Unit(benchmark::kMicrosecond);

}  // namespace
