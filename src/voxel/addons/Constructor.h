#pragma once

#include "engine/scene/Component.h"
#include "voxel/volume/Voxel.h"

namespace Tesselo {

class Volume;

/// A build-up effect. On its first frame it empties a volume and hides itself; shown again, it puts the voxels back
/// inside a sphere that grows around its own position.
class Constructor final : public Component {
public:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<Volume> TesseloVolume;
    float StepDelay = 0.1f;  // seconds for the sphere to grow by one voxel
    float StartRadius = 0;
    float StopRadius = 0;

private:
    void Construct();

    float radius = 0;
    float currentTime = 0;
    VoxelArray originalVoxels;

    COMPONENT(Constructor, Component, TesseloVolume, StepDelay, StartRadius, StopRadius)
};

}  // namespace Tesselo
