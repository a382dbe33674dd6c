/*
 * Finds, places, layers and animates scene objects for the rest of the game. Searches and layer
 * changes walk the tree recursively and pass over inactive children with all that hangs below
 * them. Both AddChild forms differ only in how the copy is made and then share one finishing step.
 */
#include "data/helpers/ObjectFunctions.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/widgets/Tween.h"

namespace {

constexpr float PunchScale = 1.2f;
constexpr float PunchSeconds = 0.1f;  // each way

// Scale goes to 1.2 and then to 1, over 0.2 seconds in all. The wait equals the first tween's
// length, so the second starts as the first ends. The object finishes at scale 1 whatever it had
// before.
Routine Cor_Scale(Ref<SceneObject> inTarget) {
    Tween::Scale(*inTarget, Vec3{PunchScale}, PunchSeconds, Ease::In);
    co_await Seconds(PunchSeconds);
    Tween::Scale(*inTarget, Vec3{1}, PunchSeconds, Ease::Out);
}

// The child must already have a parent, whose layer it takes. Only the child's own layer is set
// here; ChangeLayer is the one that walks down.
SceneObject& Settle(SceneObject& ioChild) {
    StaticFunction::ZeroSetting(ioChild);
    ioChild.layer = ioChild.Parent()->layer;
    return ioChild;
}

}  // namespace

void StaticFunction::Tweenscale(Component& inTarget) {
    inTarget.StartRoutine(Cor_Scale(&inTarget.Object()));
}

bool StaticFunction::GetWorldToUILocation(const Camera* inWorldCam, const Camera* inUICam, const Vec3& inWorldPos,
                                          SceneObject* out_ApplyTrans) {
    if (!inWorldCam || !inUICam || !out_ApplyTrans) return false;
    // The viewport is the common ground of the two cameras: world point to viewport, then viewport
    // to the interface camera's world.
    out_ApplyTrans->SetPosition(inUICam->ViewportToWorld(inWorldCam->WorldToViewport(inWorldPos)));
    const Vec3 local = out_ApplyTrans->LocalPosition();
    // Rounding happens in local space, after the world position is set: a local (10.6, 3.2, 5)
    // becomes (11, 3, 0).
    out_ApplyTrans->SetLocalPosition(Vec3(RoundToInt(local.x), RoundToInt(local.y), 0));
    return true;
}

SceneObject* StaticFunction::FindSceneObject(std::string_view inObjName) {
    return World::FindObject(inObjName);
}

SceneObject* StaticFunction::FindChildrenObject(SceneObject* inParent, std::string_view inChildName) {
    // The starting object matches even when it is inactive, since only children are tested for
    // that. A null parent yields null.
    if (!inParent || inParent->name == inChildName) return inParent;
    for (SceneObject* child : inParent->Children())
        if (SceneObject* found = child->IsActive() ? FindChildrenObject(child, inChildName) : nullptr) return found;
    return nullptr;
}

SceneObject* StaticFunction::FindChildrenTransform(SceneObject* inParent, std::string_view inObjectName) {
    if (!inParent) return nullptr;
    // A hidden parent only earns a warning; the search still runs.
    if (!inParent->IsShown()) Log::Warning("오브젝트가 Deactive 되어있습니다 - {}", inParent->name);
    SceneObject* found = FindChildrenObject(inParent, inObjectName);
    if (!found) Log::Warning("{} 을 찾을 수 없습니다.", inObjectName);
    return found;
}

void StaticFunction::ZeroSetting(SceneObject& inObject) {
    inObject.SetLocal({});
}

void StaticFunction::ChangeLayer(SceneObject& inObject, Layer inLayer) {
    inObject.layer = inLayer;
    // Inactive children, and everything below them, keep their old layer.
    for (SceneObject* child : inObject.Children())
        if (child->IsActive()) ChangeLayer(*child, inLayer);
}

SceneObject& StaticFunction::AddChild(const SceneObject& inPrefab, SceneObject& inParent) {
    return Settle(inPrefab.Clone(&inParent));
}

SceneObject& StaticFunction::AddChild(const ObjectTemplate& inPrefab, SceneObject& inParent) {
    return Settle(inPrefab.Instantiate(&inParent));
}
