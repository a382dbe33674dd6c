#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "voxel/meshing/MeshRequest.h"
#include "voxel/volume/Frame.h"

class BoxCollider;

namespace Tesselo {

enum class CollisionMode { None, MeshColliderConvex, MeshColliderConcave };
BOOST_DESCRIBE_ENUM(CollisionMode, None, MeshColliderConvex, MeshColliderConcave)

/// An editable voxel model: one or more frames on child objects, of which one is shown.
class Volume final : public Component {
public:
    static constexpr int PaletteSize = 25;
    /// Set while volumes are prepared for storing rather than played with: frames then keep their stored form current.
    static inline bool IsAuthoring = false;

    Volume() { PaletteColors.fill({0, 0, 0, 0}); }
    void OnCreate() override;

    // Frames
    int NumFrames() const { return static_cast<int>(Frames.size()); }
    Frame& GetCurrentFrame() const { return *Frames.at(CurrentFrame); }
    /// Ignores an index that has no frame.
    void SetFrame(int inFrame);

    // The shown frame
    std::optional<Voxel> GetVoxelAtWorldPosition(Vec3 inPosition) const {
        return GetCurrentFrame().GetVoxelAtWorldPosition(inPosition);
    }
    Vec3 SetVoxelAtWorldPosition(Vec3 inPosition, Voxel inVoxel) {
        return GetCurrentFrame().SetVoxelAtWorldPosition(inPosition, inVoxel);
    }
    void UpdateAllChunks() { GetCurrentFrame().UpdateAllChunks(); }

    TesseloPoint Size() const { return {XSize, YSize, ZSize}; }
    TesseloPoint ChunkSize() const { return {XChunkSize, YChunkSize, ZChunkSize}; }
    bool HasColliders() const { return CollisionMode != Tesselo::CollisionMode::None; }

    int XChunkSize = 16, YChunkSize = 16, ZChunkSize = 16;
    int XSize = 32, YSize = 32, ZSize = 32;
    float VoxelSize = 0.1f;
    float OverlapAmount = 0;
    Vec3 Pivot{0};  // the point of the grid, in local units, that lies on the object's position
    int CurrentFrame = 0;
    std::vector<Ref<Frame>> Frames;
    Ref<BoxCollider> Hitbox;  // covers the whole grid

    Tesselo::MeshingMode MeshingMode = Tesselo::MeshingMode::Greedy;
    Tesselo::MeshingMode MeshColliderMeshingMode = Tesselo::MeshingMode::Greedy;
    bool GenerateMeshColliderSeparately = false;
    ::Material Material;  // given to a chunk's renderer with each new mesh
    bool CollisionTrigger = false;
    Tesselo::CollisionMode CollisionMode = Tesselo::CollisionMode::None;
    float SelfShadingIntensity = 0.2f;
    bool CastShadows = true;
    bool ReceiveShadows = true;
    Layer ChunkLayer;
    std::array<Color, PaletteSize> PaletteColors;  // the first fills a basic frame
    bool RuntimOnlyMesh = false;                   // frames are meshed as soon as they are made

private:
    void FitToGrid();

    COMPONENT(Volume, Component, XChunkSize, YChunkSize, ZChunkSize, XSize, YSize, ZSize, VoxelSize, OverlapAmount,
              Pivot, CurrentFrame, Frames, Hitbox, MeshingMode, MeshColliderMeshingMode, GenerateMeshColliderSeparately,
              Material, CollisionTrigger, CollisionMode, SelfShadingIntensity, CastShadows, ReceiveShadows, ChunkLayer,
              PaletteColors, RuntimOnlyMesh)
};

}  // namespace Tesselo
