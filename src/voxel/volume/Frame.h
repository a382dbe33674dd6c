#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "voxel/volume/StoredBytes.h"
#include "voxel/volume/TesseloPoint.h"
#include "voxel/volume/Voxel.h"

class ObjectTemplate;

namespace Tesselo {

class Chunk;
class Volume;

enum class FillMode { AllVoxels, BaseOnly, None };

/// One voxel grid of a volume, shown as one mesh per chunk. Its local space is the grid's: voxel (0, 0, 0) starts at
/// the origin. Edits mark chunks, which are meshed again in the background.
class Frame final : public Component {
public:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    // Reading; nothing outside the grid
    std::optional<Voxel> GetVoxelAtArrayPosition(TesseloPoint inCell) const;
    /// Sees the frame where it stood at its last step or full rebuild.
    std::optional<Voxel> GetVoxelAtWorldPosition(Vec3 inPosition) const;
    bool IsLocalPositionInBounds(Vec3 inPosition) const;

    // Writing; ignored outside the grid. The world forms return the array position.
    void SetVoxelAtArrayPosition(TesseloPoint inCell, Voxel inVoxel);
    Vec3 SetVoxelAtWorldPosition(Vec3 inPosition, Voxel inVoxel);
    void SetVoxelStateAtArrayPosition(TesseloPoint inCell, VoxelState inState);
    Vec3 SetVoxelStateAtWorldPosition(Vec3 inPosition, VoxelState inState);

    // Positions
    TesseloPoint Size() const { return {XSize, YSize, ZSize}; }
    TesseloPoint GetVoxelArrayPosition(Vec3 inPosition) const;
    Vec3 GetVoxelPosition(Vec3 inPosition) const { return GetVoxelArrayPosition(inPosition).ToVector(); }
    /// Of the voxel's centre.
    Vec3 GetVoxelWorldPosition(TesseloPoint inCell) const;
    void UpdateTransformMatrix();
    void UpdatePivot();

    // Meshing
    void AddChunkToUpdateList(TesseloPoint inChunk);
    void SetChunkAtVoxelPositionDirty(TesseloPoint inCell);
    void UpdateAllChunksNextFrame();
    /// The marked chunks, in the order in which they were marked.
    const std::vector<TesseloPoint>& ChunksToUpdate() const { return chunksToUpdate; }
    /// Deferred, a chunk whose last job is not yet applied stays marked until it is.
    void UpdateChunks(bool inImmediate);
    /// Meshes every chunk at once, marked or not.
    void UpdateAllChunks();

    // Chunk objects
    void GetChunkReferences();
    void CreateChunks();
    void GenerateMeshColliders();
    void DestroyMeshColliders();

    // The stored form. Both conversions throw std::runtime_error and then change nothing.
    std::vector<std::uint8_t> ToCompressedByteArray() const;
    void FromCompressedByteArray(std::span<const std::uint8_t> inCompressed);
    /// Only while authoring: in play a copy of a frame always starts from the template's voxels.
    void SaveForSerialize();

    // Authoring
    void GenerateBasic(FillMode inMode);
    void GenerateNewFrame();
    void GenerateNewFrame(const Frame& inSource);
    /// Shows every hidden voxel again.
    void Rebuild();
    void ScrollX(int inAmount) { Scroll(0, inAmount); }
    void ScrollY(int inAmount) { Scroll(1, inAmount); }
    void ScrollZ(int inAmount) { Scroll(2, inAmount); }

    const ObjectTemplate* ChunkPrefab = nullptr;  // none: a bare chunk with a renderer
    Ref<Volume> ParentVolume;
    std::shared_ptr<VoxelArray> Voxels;         // frames may share one array, and so each other's edits
    std::shared_ptr<VoxelArray> EditingVoxels;  // when not empty, meshed in place of Voxels
    int XSize = 32, YSize = 32, ZSize = 32;     // taken from the volume
    StoredBytes bserializedVoxels;

private:
    void OnAfterDeserialize();
    void FindParentVolume();
    SceneObject& ChunksRoot() const;
    TesseloPoint ChunkCounts() const;
    TesseloPoint ChunkOf(TesseloPoint inCell) const;
    bool KeepsNoChunks() const;
    void RequireChunks();
    void DestroyChunks();
    void MarkAround(TesseloPoint inCell);
    void RequestMesh(TesseloPoint inChunk, bool inImmediate);
    void Scroll(int inAxis, int inAmount);

    std::vector<Ref<Chunk>> chunks;  // indexed like voxels; empty until first needed
    std::vector<TesseloPoint> chunksToUpdate;
    Quat lastRotation{0, 0, 0, 0};
    Vec3 lastPosition{0};
    Mat4 transformMatrix{1};  // world to local

    COMPONENT(Frame, Component, ChunkPrefab, ParentVolume, XSize, YSize, ZSize, bserializedVoxels)
};

}  // namespace Tesselo
