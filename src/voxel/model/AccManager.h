#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "data/Singleton.h"

/// The pool of accessory models. An object's name is its model's path, and the key under which it comes back.
class AccManager final : public Singleton<AccManager> {
public:
    void OnFirstFrame() override { Object().KeepAcrossScenes(); }

    /// The caller shows and parents the object. Null when there is no such model.
    SceneObject* LoadAcc(const std::string& inAccName);
    void DeactiveAcc(SceneObject& inAccObject);
    /// Takes back every object in use; a scene change does so before its bodies are destroyed.
    void DeactiveAccObject();

private:
    SceneObject* TakeIdle(const std::string& inAccName);

    std::vector<Ref<SceneObject>> activeList;
    std::map<std::string, std::deque<Ref<SceneObject>>> accPrefabDic;  // the idle objects

    COMPONENT(AccManager, Component)
};
