#pragma once

#include <cstring>
#include <functional>
#include <typeinfo>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

class Collider;
struct RunningRoutine;

/// Behaviour attached to a scene object. It is *live* while it is enabled and its object is shown in the hierarchy.
class Component : public Referable {
public:
    virtual ~Component();

    SceneObject& Object() const { return *object; }
    bool IsEnabled() const { return isEnabled; }
    bool IsLive() const { return isLive; }
    void SetEnabled(bool inEnabled);
    /// Takes the component off its object at the end of the frame.
    void Remove();

    // Routines. One runs at once up to its first wait, and stops when the object is hidden or destroyed. On a hidden
    // object none starts. A virtual routine is the same routine at every level of the class tree.
    template <class Owner, class... Params, class... Args>
    void StartRoutine(Routine (Owner::*inMethod)(Params...), Args&&... inArgs) {
        Start((static_cast<Owner*>(this)->*inMethod)(std::forward<Args>(inArgs)...), KeyOf(inMethod));
    }
    template <class Owner, class... Params>
    void StopRoutine(Routine (Owner::*inMethod)(Params...)) {
        Stop(KeyOf(inMethod));
    }
    template <class Owner, class... Params, class... Args>
    void RestartRoutine(Routine (Owner::*inMethod)(Params...), Args&&... inArgs) {
        StopRoutine(inMethod);
        StartRoutine(inMethod, std::forward<Args>(inArgs)...);
    }
    /// Runs any routine on this component; only StopAllRoutines stops it.
    void StartRoutine(Routine inRoutine) { Start(std::move(inRoutine), 0); }
    void StopAllRoutines();
    /// Calls once after scaled seconds. Hiding the object does not cancel it; destroying does.
    void CallLater(float inSeconds, std::function<void()> inCall);
    void CancelLaterCalls();

    // Called by the engine.
    /// Once, when the whole template or scene is built and its fields are set, shown or not.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // While live:
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnAfterAnimation() {}
    virtual void OnAppPause(bool /*inPaused*/) {}
    // While the object is shown, enabled or not:
    virtual void OnTriggerEnter(Collider& /*inOther*/) {}
    virtual void OnTriggerExit(Collider& /*inOther*/) {}
    virtual void OnClipEvent(const std::string& /*inFunction*/, const std::string& /*inArgument*/) {}
    // From the touchable widget on the same object, enabled or not:
    virtual void OnPress(bool /*inDown*/) {}
    virtual void OnClick() {}
    virtual void OnDrag(Vec2 /*inDelta*/) {}

protected:
    Component() = default;

private:
    friend class RoutineScheduler;
    friend class SceneObject;
    friend class World;

    using RoutineKey = uintptr_t;

    /// The first word of a member pointer: the function's address, or its place in the table of virtual functions.
    template <class Method>
    static RoutineKey KeyOf(Method inMethod) {
        RoutineKey key;
        std::memcpy(&key, &inMethod, sizeof key);
        return key;
    }
    void Start(Routine inRoutine, RoutineKey inKey);
    void Stop(RoutineKey inKey);
    void UpdateLiveness();

    SceneObject* object = nullptr;
    std::vector<std::shared_ptr<RunningRoutine>> routines;
    bool isEnabled = true;
    bool isCreated = false;
    bool isLive = false;
    bool isListed = false;  // in the world's list of live components
    bool hadFirstFrame = false;
};

#include "engine/scene/ComponentKind.h"
