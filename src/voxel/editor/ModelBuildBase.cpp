/*
 * Supplies the shared steps of a voxel editor: finding the cell a ray hits, changing it, and
 * preparing the copy of a part that is edited. MakeEditCopy comes first, then PoseEditCopy, then
 * CenterEditCopy, because turning and raising the copy moves the box that is centred.
 * FindEditPoint gives the point that EditVoxel acts on. The copy uses the part's own voxel array,
 * so both volumes stand on the same data.
 */
#include "voxel/editor/ModelBuildBase.h"

#include "data/helpers/ObjectFunctions.h"
#include "engine/physics/Collider.h"
#include "voxel/editor/BuildDrawBoxLine.h"
#include "voxel/volume/Volume.h"

namespace {

constexpr float RayStep = 0.05f;
constexpr int RaySteps = 1000;

}  // namespace

REGISTER_COMPONENT(ModelBuildBase)

std::optional<Vec3> ModelBuildBase::FindEditPoint(const Tesselo::Volume& inVolume, const Ray& inRay, BuildType inType) {
    for (int step = 0; step < RaySteps; ++step) {
        const auto voxel = inVolume.GetVoxelAtWorldPosition(inRay.At(float(step) * RayStep));
        if (voxel && voxel->Active()) return inRay.At(float(inType == BuildType::Build ? step - 1 : step) * RayStep);
    }
    return std::nullopt;
}

bool ModelBuildBase::EditVoxel(Tesselo::Volume& ioVolume, Vec3 inPoint, BuildType inType, Color32 inColor) {
    const auto old = ioVolume.GetVoxelAtWorldPosition(inPoint);
    // The point in front of a voxel at the grid's edge lies outside the grid, where there is no
    // cell to fill. Paint and Remove are not checked here and need a point in a solid voxel.
    if (inType == BuildType::Build && (!old || old->Active())) return false;

    const Tesselo::Voxel painted{Tesselo::VoxelState::Active, Tesselo::Voxel::DefaultValue, inColor};
    ioVolume.SetVoxelAtWorldPosition(inPoint, inType == BuildType::Remove ? Tesselo::Voxel{} : painted);
    return true;
}

void ModelBuildBase::MakeEditCopy(Ref<Tesselo::Volume>& ioCopy, const Tesselo::Volume& inPart, SceneObject* inParent) {
    // Hidden before it is destroyed, so the old copy is out of view at once.
    if (ioCopy) {
        ioCopy->Object().Hide();
        ioCopy->Object().Destroy();
    }
    ioCopy = inPart.Object().Clone(inParent).Get<Tesselo::Volume>();
    SceneObject& hitbox = ioCopy->Hitbox->Object();
    hitbox.Show();
    hitbox.Add<BuildDrawBoxLine>();

    // On the parent's layer, which only the editor's camera draws
    StaticFunction::ZeroSetting(ioCopy->Object());
    StaticFunction::ChangeLayer(ioCopy->Object(), inParent->layer);
    ShareVoxels(inPart, *ioCopy);
}

// The rotation is set outright but the height is added to the present position, so a second call
// would raise the copy again.
void ModelBuildBase::PoseEditCopy(Tesselo::Volume& ioCopy, GameDefine::EPartsType inPart, float inHeight) {
    SceneObject& object = ioCopy.Object();
    if (inPart == GameDefine::EPartsType::LeftArm) object.SetRotation(Euler(0, -90, 180));
    if (inPart == GameDefine::EPartsType::RightArm) object.SetRotation(Euler(0, 90, 180));
    object.SetPosition(object.Position() + Axis::Up * inHeight);
    ioCopy.GetCurrentFrame().UpdateTransformMatrix();
}

void ModelBuildBase::CenterEditCopy(Tesselo::Volume& ioCopy) {
    SceneObject& object = ioCopy.Object();
    const auto [low, high] = ioCopy.Hitbox->WorldBounds();
    // Shifts the copy by the gap between the parent and the box's middle. With the parent at 0 and
    // a box from 1 to 4 in height, the copy moves down by 2.5.
    object.SetPosition(object.Position() + object.Parent()->Position() - (low + high) * 0.5f);
    ioCopy.GetCurrentFrame().UpdateTransformMatrix();
}

// Covers the current frame of each volume. Just the receiving volume is meshed again.
void ModelBuildBase::ShareVoxels(const Tesselo::Volume& inFrom, Tesselo::Volume& ioTo) {
    ioTo.GetCurrentFrame().Voxels = inFrom.GetCurrentFrame().Voxels;
    ioTo.UpdateAllChunks();
}
