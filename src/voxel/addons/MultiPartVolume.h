#pragma once

#include <vector>

#include "voxel/volume/Volume.h"

/// Lays out child volumes, whose names end in "(x,y,z)", side by side around a common pivot.
class MultiPartVolume final : public Component {
public:
    void OnFirstFrame() override { GetPartReferences(); }

    void GetPartReferences();
    /// Sets world positions, starting at -Pivot.
    void RepositionParts();
    void SetPivotToCenter();

    int XSize = 0, YSize = 0, ZSize = 0;  // parts along each axis
    Vec3 Pivot{0};

private:
    Tesselo::TesseloPoint Size() const { return {XSize, YSize, ZSize}; }
    Tesselo::Volume* PartAt(Tesselo::TesseloPoint inCell) const { return Volumes[Size().IndexOf(inCell)]; }
    /// Of the part in a cell; zero for none.
    Vec3 ExtentAt(Tesselo::TesseloPoint inCell) const;

    std::vector<Ref<Tesselo::Volume>> Volumes;

    // What new parts are authored with
    float VoxelSize = 0.1f;
    Tesselo::MeshingMode MeshingMode = Tesselo::MeshingMode::Greedy;
    Tesselo::MeshingMode MeshColliderMeshingMode = Tesselo::MeshingMode::Greedy;
    bool GenerateMeshColliderSeparately = false;
    ::Material Material;
    Tesselo::CollisionMode CollisionMode = Tesselo::CollisionMode::None;
    float SelfShadingIntensity = 0.2f;

    COMPONENT(MultiPartVolume, Component, XSize, YSize, ZSize, VoxelSize, Pivot, MeshingMode, MeshColliderMeshingMode,
              GenerateMeshColliderSeparately, Material, CollisionMode, SelfShadingIntensity)
};
