/*
 * Runs the game one frame at a time and can bring it back to an empty state. Step calls each
 * subsystem in a fixed order, and Reset relies on Step to finish its work.
 */
#include "engine/Engine.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/StateMachine.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Services.h"
#include "engine/platform/Window.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/widgets/TouchRouter.h"
#include "engine/widgets/Tween.h"

namespace {
float timeOwedToFixedSteps = 0;
}

void Engine::Step(bool inDraw) {
    Time::BeginFrame();
    Input::BeginFrame();
    TouchRouter::Step();
    StepServices();

    // Time left over is carried to the next frame. If a fixed step were 0.02 s, a 0.05 s frame
    // would run two and keep 0.01 s.
    for (timeOwedToFixedSteps += Time::Delta(); timeOwedToFixedSteps >= Time::FixedStep;
         timeOwedToFixedSteps -= Time::FixedStep) {
        World::CallLive(&Component::OnFixedStep);
        Physics::StepContacts();
    }

    World::CallFirstFrames();
    World::CallLive(&Component::OnFrame);
    RoutineScheduler::ResumeDue();
    StateMachine::StepAll();
    ClipPlayer::StepAll();
    World::CallLive(&Component::OnAfterAnimation);
    NavAgent::StepAll();
    Tween::StepAll();
    ParticleEmitter::StepAll();

    if (inDraw) Window::Draw();
    RoutineScheduler::ResumeEndOfFrame();
    World::FinishFrame();
}

void Engine::Reset() {
    World::Clear();
    ResetServices();
    Input::ReleaseAll();
    Application::CancelQuit();
    Time::SetScale(1);
    // Runs a whole frame, so that its end-of-frame work is done before Reset returns.
    Step();
    // Comes after Step, which adds its own frame time to the debt.
    timeOwedToFixedSteps = 0;
}
