/*
 * Keeps checking which way the actor faces and turns the model to one of two fixed angles to
 * match.
 */
#include "actors/body/CraftActorRotation.h"

#include "actors/AActorBase.h"

REGISTER_COMPONENT(CraftActorRotation)

namespace {

constexpr float DirectionCheckTime = 0.1f;
// A heading 35 degrees off right counts as right, while one 45 degrees off gets the opposite
// angle.
constexpr float FacingRightAngle = 40;
constexpr float ShowAngle = 30;

}  // namespace

void CraftActorRotation::SetInit(AActorBase* inActor) {
    actor = inActor;
    // Restarting keeps a second call from leaving two loops running.
    RestartRoutine(&CraftActorRotation::Cor_CheckDirection);
}

void CraftActorRotation::OnDisable() {
    StopAllRoutines();
    // Straightens the model before the component goes, or the last angle would stay on it.
    Object().SetLocalRotation(NoRotation);
    Remove();
}

Routine CraftActorRotation::Cor_CheckDirection() {
    for (;; co_await Seconds(DirectionCheckTime)) {
        const bool facesRight = Angle(Axis::Right, actor->GetActorForward()) < FacingRightAngle;
        Object().SetLocalRotation(Euler(0, facesRight ? ShowAngle : -ShowAngle, 0));
    }
}
