#pragma once

#include <array>
#include <vector>

#include "data/GameDefine.h"
#include "voxel/volume/Volume.h"

struct AccData;

/// The root of a hero's or monster's body: its six voxel parts, its anchors and its accessory sockets.
class DefaultModel final : public Component {
public:
    /// Forgets what the sockets hold.
    void SetInit() { accObject.fill(nullptr); }

    // Accessories come from AccManager and go back to it. Offsets count in tenths of a unit.
    void ChangeAcc(const AccData& inAccData);
    void MoveAcc(GameDefine::AccType inType, Vec3 inPos);
    void ReleaseAcc(GameDefine::AccType inType);
    void ReleaseAllAcc();
    /// Puts that socket, and what it holds, on the layer.
    void SetSocketLayer(GameDefine::AccType inType, Layer inLayer);
    /// What that socket holds, or null.
    SceneObject* WornAcc(GameDefine::AccType inType) const { return accObject[static_cast<size_t>(inType)]; }

    std::vector<Ref<Tesselo::Volume>> parts;  // in EPartsType order
    Ref<SceneObject> hudPivotTr;
    Ref<SceneObject> weaponPivotTr;
    Ref<SceneObject> centerPivotTr;
    Ref<SceneObject> bodyPivotTr;

private:
    using Sockets = std::array<Ref<SceneObject>, static_cast<size_t>(GameDefine::AccType::Max)>;

    Sockets accPivot;
    Sockets accObject;

    COMPONENT(DefaultModel, Component, parts, hudPivotTr, weaponPivotTr, centerPivotTr, bodyPivotTr, accPivot)
};
