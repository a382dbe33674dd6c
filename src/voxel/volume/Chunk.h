#pragma once

#include <atomic>
#include <memory>

#include "engine/scene/Component.h"
#include "voxel/meshing/ChunkMesh.h"
#include "voxel/meshing/MeshRequest.h"
#include "voxel/volume/Voxel.h"

class MeshCollider;
class MeshRenderer;

namespace Tesselo {

class Volume;

/// The mesh of one box of a frame, built at once or by a worker thread.
class Chunk final : public Component {
public:
    enum class ChunkStatus { NoChange, CalculatingMesh, Ready };

    void OnCreate() override;
    void OnFrame() override;

    /// An immediate request is applied before it returns. A deferred one is applied in a later frame, and is dropped
    /// while the last one is still under way.
    void GenerateMesh(const VoxelArray& inVoxels, const MeshRequest& inRequest, MeshingMode inMode,
                      MeshingMode inColliderMode, bool inImmediate);
    ChunkStatus Status() const { return job->status.load(std::memory_order_acquire); }

    void AddCollider(bool inIsConvex, bool inIsTrigger);
    void RemoveCollider();

    bool IsUpdated = false;  // listed in its frame's marked chunks

private:
    /// All that a worker touches. It shares ownership, so the chunk may be destroyed under it.
    struct Job {
        void GenerateThreaded();

        std::atomic<ChunkStatus> status = ChunkStatus::NoChange;  // the rest is the worker's while CalculatingMesh
        VoxelArray voxels;                                        // a copy, out of reach of edits
        MeshRequest request;
        MeshingMode mode = MeshingMode::Greedy;
        ChunkMesh result;
    };

    static void Generate(const VoxelArray& inVoxels, const MeshRequest& inRequest, MeshingMode inMode,
                         ChunkMesh& outMesh);
    void QueueJob(const VoxelArray& inVoxels, const MeshRequest& inRequest, MeshingMode inMode);
    const Volume* FindVolume() const;
    void SetMesh(const ChunkMesh& inResult);
    void SetColliderMesh(const ChunkMesh& inResult);
    void UpdateCollider();

    std::shared_ptr<Job> job = std::make_shared<Job>();
    bool isJobOutdated = false;  // an immediate request came after it
    ChunkMesh immediateResult;
    Ref<MeshRenderer> mf;
    Ref<MeshCollider> mc;
    bool updateColliderNextFrame = false;

    COMPONENT(Chunk, Component)
};

}  // namespace Tesselo
