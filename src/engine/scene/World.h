#pragma once

#include "engine/scene/Component.h"

/// Every object that exists, and the scene that is loaded.
class World {
public:
    /// Replaces the scene at the end of the frame. An unknown or broken scene logs an error and changes nothing.
    static void LoadScene(std::string inName);
    static const std::string& SceneName();
    /// Rises with every load, also of the same scene.
    static int SceneLoadCount();
    static std::vector<std::string> SceneNames();

    static const std::vector<SceneObject*>& Roots();
    static size_t ObjectCount();
    /// Among the shown objects.
    static SceneObject* FindObject(std::string_view inName);
    template <class T>
    static T* Find() {
        for (SceneObject* root : Roots())
            if (T* found = root->IsActive() ? root->GetInChildren<T>() : nullptr) return found;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> all;
        for (SceneObject* root : Roots())
            if (root->IsActive())
                for (T* found : root->GetAllInChildren<T>()) all.push_back(found);
        return all;
    }

    /// Runs a callback of a component; an exception that escapes it is logged as an error.
    template <class Call>
    static void Guarded(Component& inComponent, Call&& inCall) {
        try {
            inCall(inComponent);
        } catch (const std::exception& failure) {
            ReportFailure(inComponent, failure);
        }
    }
    /// Makes a guarded call on each component of an object, for as long as the object stays shown.
    static void Send(SceneObject& inObject, const std::function<void(Component&)>& inCall);

    // Steps of the frame
    static void CallFirstFrames();
    static void CallLive(void (Component::*inCallback)());
    static void CallAppPause(bool inPaused);
    static void FinishFrame();
    /// Destroys everything at once, what was kept across scenes too. Not from inside a frame.
    static void Clear();

private:
    friend class Component;
    friend class SceneObject;

    static void ReportFailure(Component& inComponent, const std::exception& inFailure);
    static std::vector<SceneObject*>& MutableRoots();
    static void ListAsLive(Component& inComponent);
    static void QueueDestruction(SceneObject& inObject);
    static void QueueRemoval(Component& inComponent);
    static void DestroyNow(const std::vector<SceneObject*>& inObjects);
    static void RemoveNow(Component& inComponent);
    static void LoadPendingScene();
};
