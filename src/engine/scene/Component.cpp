/*
 * Keeps a component's live state in step with its own flags and its object's visibility, and hands
 * its routines, delayed calls and removal to RoutineScheduler and World.
 */
#include "engine/scene/Component.h"

#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/World.h"

Component::~Component() {
    StopAllRoutines();
}

void Component::SetEnabled(bool inEnabled) {
    isEnabled = inEnabled;
    UpdateLiveness();
}

void Component::Remove() {
    World::QueueRemoval(*this);
}

void Component::StopAllRoutines() {
    // The list is emptied before the loop, so a Stop that changes routines cannot disturb the
    // iteration.
    for (const auto& running : std::exchange(routines, {})) running->Stop();
}

void Component::CallLater(float inSeconds, std::function<void()> inCall) {
    RoutineScheduler::CallLater(*this, inSeconds, std::move(inCall));
}

void Component::CancelLaterCalls() {
    RoutineScheduler::CancelLaterCalls(*this);
}

void Component::Start(Routine inRoutine, RoutineKey inKey) {
    if (object->IsShown()) RoutineScheduler::Start(*this, std::move(inRoutine), inKey);
}

void Component::Stop(RoutineKey inKey) {
    for (const auto& running : routines)
        if (running->key == inKey) running->Stop();
}

void Component::UpdateLiveness() {
    const bool shouldLive = isCreated && isEnabled && object->IsShown();
    if (shouldLive == isLive) return;
    // Stored before the callback, so a nested call from OnEnable or OnDisable returns early unless
    // the state has changed again.
    isLive = shouldLive;
    if (isLive) World::ListAsLive(*this);
    World::Guarded(*this, [](Component& inSelf) { inSelf.isLive ? inSelf.OnEnable() : inSelf.OnDisable(); });
}
