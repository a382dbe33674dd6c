/*
 * Runs routines and delayed calls from two global lists. Start runs a routine up to its first
 * wait; each frame, ResumeDue continues those whose wait is over and then makes due calls, and
 * ResumeEndOfFrame continues those waiting for the frame's end. Callbacks may start or stop others
 * during a walk, so entries are only marked as finished and are erased after it.
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/scene/World.h"

namespace {

// Sums of frame lengths fall a hair short of the round figures that waits ask for.
constexpr double WaitTolerance = 1e-5;

struct LaterCall {
    Ref<Component> owner;
    RoutineWait wait;
    std::function<void()> call;
};

std::vector<std::shared_ptr<RunningRoutine>> runningRoutines;
std::vector<LaterCall> laterCalls;

}  // namespace

void RoutineWait::Begin(Seconds inWait) {
    kind = Kind::Scaled;
    until = Time::Now() + inWait.length;
    frame = Time::FrameCount();
}

void RoutineWait::Begin(RealSeconds inWait) {
    kind = Kind::Real;
    until = Time::RealNow() + inWait.length;
    frame = Time::FrameCount();
}

bool RoutineWait::IsOver() const {
    // Even a zero wait lasts past its own frame, so a routine started during ResumeDue, and thus
    // appended to the list being walked, does not go on at once.
    if (kind == Kind::EndOfFrame || frame == Time::FrameCount()) return false;
    // With until at 2.0, a clock at 1.999995 counts as due, since the tolerance lifts it to
    // 2.000005.
    return (kind == Kind::Scaled ? Time::Now() : Time::RealNow()) + WaitTolerance >= until;
}

void RunningRoutine::Stop() {
    isStopped = true;
    // A coroutine must not be destroyed while it executes; Resume calls Stop again once the step
    // has returned.
    if (!isExecuting) routine.reset();
}

void RoutineScheduler::Start(Component& inOwner, Routine inRoutine, uintptr_t inKey) {
    auto running = std::make_shared<RunningRoutine>();
    // Set before the first step, because a wait inside the routine writes through this pointer.
    // The shared RunningRoutine keeps the address stable.
    inRoutine.handle.promise().wait = &running->wait;
    running->wait.resumeAt = inRoutine.handle;
    running->routine.emplace(std::move(inRoutine));
    running->owner = &inOwner;
    running->key = inKey;

    std::erase_if(inOwner.routines, [](const auto& inOther) { return inOther->isStopped; });
    inOwner.routines.push_back(running);
    runningRoutines.push_back(running);
    Resume(running);
}

// Takes its share by value: the step may start routines and so reallocate the list that the
// caller's element is in.
void RoutineScheduler::Resume(std::shared_ptr<RunningRoutine> inRunning) {
    inRunning->isExecuting = true;
    inRunning->wait.resumeAt.resume();
    inRunning->isExecuting = false;

    const Routine& routine = *inRunning->routine;
    // An exception that ended the routine lies in its promise; await_resume rethrows it within
    // Guarded.
    if (routine.handle.done()) World::Guarded(*inRunning->owner, [&](Component&) { routine.await_resume(); });
    if (routine.handle.done() || inRunning->isStopped) inRunning->Stop();
}

void RoutineScheduler::CallLater(Component& inOwner, float inSeconds, std::function<void()> inCall) {
    laterCalls.push_back({&inOwner, {}, std::move(inCall)});
    laterCalls.back().wait.Begin(Seconds{inSeconds});
}

void RoutineScheduler::CancelLaterCalls(Component& inOwner) {
    // Cleared, not erased, since a callback may cancel calls while MakeDueCalls walks the list.
    for (LaterCall& later : laterCalls)
        if (later.owner == &inOwner) later.owner = nullptr;
}

void RoutineScheduler::MakeDueCalls() {
    for (size_t i = 0; i < laterCalls.size(); ++i) {
        Component* owner = laterCalls[i].owner;
        if (!owner || !laterCalls[i].wait.IsOver()) continue;
        // Marked as done and moved out before the call, which may add calls and reallocate the
        // list.
        laterCalls[i].owner = nullptr;
        World::Guarded(*owner, [call = std::move(laterCalls[i].call)](Component&) { call(); });
    }
    std::erase_if(laterCalls, [](const LaterCall& inLater) { return !inLater.owner; });
}

void RoutineScheduler::ResumeDue() {
    for (size_t i = 0; i < runningRoutines.size(); ++i)
        if (!runningRoutines[i]->isStopped && runningRoutines[i]->wait.IsOver()) Resume(runningRoutines[i]);
    MakeDueCalls();
}

void RoutineScheduler::ResumeEndOfFrame() {
    // The count is fixed beforehand, so a routine started during this walk that waits for
    // EndOfFrame goes on in the next frame.
    for (size_t i = 0, count = runningRoutines.size(); i < count; ++i)
        if (!runningRoutines[i]->isStopped && runningRoutines[i]->wait.kind == RoutineWait::Kind::EndOfFrame)
            Resume(runningRoutines[i]);
    std::erase_if(runningRoutines, [](const auto& inRunning) { return inRunning->isStopped; });
}
