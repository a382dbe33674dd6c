#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneObject.h"

class Camera;

namespace StaticFunction {

/// Lets the component's object swell and settle.
void Tweenscale(Component& inTarget);
/// Moves an interface object over a point of the world. False, with nothing moved, when anything is missing.
bool GetWorldToUILocation(const Camera* inWorldCam, const Camera* inUICam, const Vec3& inWorldPos,
                          SceneObject* out_ApplyTrans);

SceneObject* FindSceneObject(std::string_view inObjName);
/// The parent itself or an active descendant, depth first.
SceneObject* FindChildrenObject(SceneObject* inParent, std::string_view inChildName);
/// The same, with complaints in the log.
SceneObject* FindChildrenTransform(SceneObject* inParent, std::string_view inObjectName);

void ZeroSetting(SceneObject& inObject);
/// Of the object and its active descendants.
void ChangeLayer(SceneObject& inObject, Layer inLayer);

/// A new child on its parent's layer, with its placement reset.
SceneObject& AddChild(const SceneObject& inPrefab, SceneObject& inParent);
SceneObject& AddChild(const ObjectTemplate& inPrefab, SceneObject& inParent);

/// Moves the first idle element, or a new child made from the prefab, to the active list. The caller shows it.
template <class M, class Prefab>
M& SetClassPool(std::vector<Ref<M>>& inActiveList, std::vector<Ref<M>>& inDeactiveList, const Prefab& inPrefab,
                SceneObject& inParent) {
    if (inDeactiveList.empty()) {
        inActiveList.push_back(AddChild(inPrefab, inParent).template Get<M>());
    } else {
        inActiveList.push_back(inDeactiveList.front());
        inDeactiveList.erase(inDeactiveList.begin());
    }
    return *inActiveList.back();
}

/// Makes a call of `inMethod` with `value` the handler, in place of any other.
template <class Target, class Param, class M>
void SetEvent(std::function<void()>& inDelegate, Target* target, void (Target::*inMethod)(Param), M value) {
    inDelegate = [receiver = Ref<Target>(target), inMethod, value] {
        if (receiver) (receiver.Get()->*inMethod)(value);
    };
}

}  // namespace StaticFunction
