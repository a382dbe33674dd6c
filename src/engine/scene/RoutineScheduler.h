#pragma once

#include "engine/scene/Component.h"

/// A started routine. Whoever resumes it holds a share, so that it may stop itself or its owner mid-step.
struct RunningRoutine {
    std::optional<Routine> routine;  // gone once it has ended or was stopped
    RoutineWait wait;
    Ref<Component> owner;
    uintptr_t key = 0;
    bool isStopped = false;
    bool isExecuting = false;

    void Stop();
};

/// Resumes routines in the order of their start, and makes delayed calls.
class RoutineScheduler {
public:
    static void Start(Component& inOwner, Routine inRoutine, uintptr_t inKey);
    static void CallLater(Component& inOwner, float inSeconds, std::function<void()> inCall);
    static void CancelLaterCalls(Component& inOwner);

    // Steps of the frame
    static void ResumeDue();
    static void ResumeEndOfFrame();

private:
    static void Resume(std::shared_ptr<RunningRoutine> inRunning);
    static void MakeDueCalls();
};
