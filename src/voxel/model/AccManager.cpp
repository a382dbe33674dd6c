/*
 * Keeps accessory objects for reuse. Those in use stand in one list, idle ones in a queue for each
 * name. Loading takes the object that has been idle longest and instantiates a prefab only when
 * there is none; giving back hides the object and queues it under its name.
 */
#include "voxel/model/AccManager.h"

#include "data/LocalPlayer.h"
#include "data/services/ResourceManager.h"
#include "engine/scene/ObjectTemplate.h"

REGISTER_COMPONENT(AccManager)

SceneObject* AccManager::LoadAcc(const std::string& inAccName) {
    SceneObject* acc = TakeIdle(inAccName);
    if (!acc) {
        const ObjectTemplate* prefab = LocalPlayer::ResourceManager().LoadAccPrefab(inAccName);
        if (!prefab) return nullptr;
        acc = &prefab->Instantiate();
    }
    acc->name = inAccName;
    std::erase(activeList, nullptr);  // those that went down with a scene
    activeList.push_back(acc);
    return acc;
}

void AccManager::DeactiveAcc(SceneObject& inAccObject) {
    // An object that is not in use is ignored, so giving one back twice cannot queue it twice.
    if (std::erase(activeList, &inAccObject) == 0) return;
    inAccObject.Hide();
    inAccObject.SetParent(&Object());
    accPrefabDic[inAccObject.name].push_back(&inAccObject);
}

void AccManager::DeactiveAccObject() {
    // Works on a copy, because DeactiveAcc erases from activeList.
    for (SceneObject* acc : std::vector(activeList))
        if (acc) DeactiveAcc(*acc);
    activeList.clear();
}

SceneObject* AccManager::TakeIdle(const std::string& inAccName) {
    auto& idle = accPrefabDic[inAccName];
    if (idle.empty()) return nullptr;
    SceneObject* acc = idle.front();
    idle.pop_front();
    return acc;
}
