/*
 * Empties a volume and later gives its voxels back in steps, as a radius grows. OnFirstFrame keeps
 * a copy of the voxels and hides this object; OnFrame widens the radius after each StepDelay and
 * calls Construct, which restores the cells that are now within reach. The copy must be taken
 * before the volume is emptied, since it is the source for the whole effect.
 */
#include "voxel/addons/Constructor.h"

#include "voxel/volume/Helper.h"
#include "voxel/volume/Volume.h"

namespace Tesselo {

REGISTER_COMPONENT(Constructor)

void Constructor::OnFirstFrame() {
    if (!TesseloVolume) return;
    Frame& frame = TesseloVolume->GetCurrentFrame();
    const TesseloPoint size = TesseloVolume->Size();
    originalVoxels.assign(size.Count(), {});
    Helper::CopyVoxelsInBox(*frame.Voxels, originalVoxels, size, size, true);

    // A new array is put in place instead of clearing the old one, so another holder of the old
    // array keeps its voxels.
    frame.Voxels = std::make_shared<VoxelArray>(size.Count());
    TesseloVolume->UpdateAllChunks();
    radius = StartRadius;
    Object().Hide();
}

void Constructor::OnFrame() {
    // An empty copy means there is nothing to restore.
    if (!TesseloVolume || originalVoxels.empty()) return;
    currentTime += Time::Delta();
    if (currentTime >= StepDelay) {
        currentTime = 0;
        radius += TesseloVolume->VoxelSize;
        Construct();
    }
    // Tested after Construct, so the step that reaches the limit still takes effect. From 0 with
    // voxels of 0.1 and a limit of 0.25, the third step is the last. Voxels beyond the final
    // radius stay out.
    if (radius >= StopRadius) Object().Hide();
}

void Constructor::Construct() {
    const Volume& volume = *TesseloVolume;
    Frame& frame = volume.GetCurrentFrame();
    const Vec3 base = volume.Object().Position() + Object().Rotation() * (volume.VoxelSize * 0.5f - volume.Pivot);
    const Quat axes = volume.Object().Rotation();
    const Vec3 centre = Object().Position();

    volume.Size().ForEachCell([&](TesseloPoint inCell) {
        const size_t index = volume.Size().IndexOf(inCell);
        // Skips cells that are already filled and cells that were empty from the start, so a chunk
        // is marked dirty just when one of its voxels comes back.
        if ((*frame.Voxels)[index].Active() || !originalVoxels[index].Active()) return;
        if (Distance(centre, base + axes * (inCell.ToVector() * volume.VoxelSize)) > radius) return;
        (*frame.Voxels)[index] = originalVoxels[index];
        frame.SetChunkAtVoxelPositionDirty(inCell);
    });
    frame.UpdateChunks(false);
}

}  // namespace Tesselo
