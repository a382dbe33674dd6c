#pragma once

#include <optional>

#include "data/GameDefine.h"
#include "engine/scene/Component.h"
#include "voxel/volume/Voxel.h"

namespace Tesselo {
class Volume;
}

/// A voxel model editor, as its widgets see it.
class ModelBuildBase : public Component {
public:
    enum class BuildType { Build, Remove, Paint };

    virtual void OnSelectColor(int /*inColorID*/) {}
    virtual void OnChangeParts(GameDefine::EPartsType /*inChangeParts*/) {}
    virtual void OnChangeBuildType(BuildType /*inBuildType*/) {}
    // In screen points
    virtual void OnClickRightScreen(Vec2 /*inClickPos*/) {}
    virtual void OnClickScreen(Vec2 /*inClickPos*/) {}

protected:
    static constexpr Color32 WhitePaint{255, 255, 255, 255};

    /// Where a tap along a ray acts: in the first solid voxel or, for building, just in front of it.
    static std::optional<Vec3> FindEditPoint(const Tesselo::Volume& inVolume, const Ray& inRay, BuildType inType);
    /// False when there is no free cell to build in.
    static bool EditVoxel(Tesselo::Volume& ioVolume, Vec3 inPoint, BuildType inType, Color32 inColor);

    /// A copy of a part that shares its voxels, placed at the parent's origin on its layer, with its box outlined; it
    /// replaces the last one.
    static void MakeEditCopy(Ref<Tesselo::Volume>& ioCopy, const Tesselo::Volume& inPart, SceneObject* inParent);
    /// Turns an arm, which is stored hand up, so that it hangs; then raises the copy.
    static void PoseEditCopy(Tesselo::Volume& ioCopy, GameDefine::EPartsType inPart, float inHeight);
    /// Moves a posed copy so that its grid's middle lies on its parent, where the editor's camera looks.
    static void CenterEditCopy(Tesselo::Volume& ioCopy);
    /// Makes a volume use another's voxel array, and meshes it at once.
    static void ShareVoxels(const Tesselo::Volume& inFrom, Tesselo::Volume& ioTo);

    COMPONENT(ModelBuildBase, Component)
};
