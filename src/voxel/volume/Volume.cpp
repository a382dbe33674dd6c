/*
 * Places a volume's frames and hitbox by its pivot and switches the shown frame by hiding all of
 * them before showing one.
 */
#include "voxel/volume/Volume.h"

#include "engine/physics/Collider.h"

namespace Tesselo {

REGISTER_COMPONENT(Volume)

void Volume::OnCreate() {
    if (const SceneObject* hitbox = Object().Find("Hitbox")) Hitbox = hitbox->Get<BoxCollider>();
    FitToGrid();

    // With three frames and CurrentFrame 1, the loop below shows 2, 0 and 1, since NumFrames()
    // steps lead back to the start.
    if (IsAuthoring || NumFrames() < 2) return;
    // Every frame is shown once, ending on the stored one.
    for (int i = 0; i < NumFrames(); ++i) SetFrame((CurrentFrame + 1) % NumFrames());
}

void Volume::SetFrame(int inFrame) {
    if (inFrame < 0 || inFrame >= NumFrames()) return;
    CurrentFrame = inFrame;
    for (const Ref<Frame>& frame : Frames) frame->Object().Hide();
    GetCurrentFrame().Object().Show();
}

void Volume::FitToGrid() {
    for (const Ref<Frame>& frame : Frames) {
        frame->Object().SetLocalPosition(-Pivot);
        frame->UpdateTransformMatrix();
    }
    if (!Hitbox) return;
    Hitbox->size = Size().ToVector() * VoxelSize;
    Hitbox->center = Hitbox->size * 0.5f;
    Hitbox->Object().SetLocalPosition(-Pivot);
}

}  // namespace Tesselo
