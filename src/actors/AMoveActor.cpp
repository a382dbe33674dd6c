/*
 * Passes move orders to the MovementBase on the same object and ties the clips' root motion to the
 * actor. Init has to run first, because it supplies the movement component that setup and the move
 * calls use.
 */
#include "actors/AMoveActor.h"

#include "actors/body/MovementBase.h"
#include "actors/body/RootMotionComponent.h"
#include "actors/events/AnimEventController.h"

REGISTER_COMPONENT(AMoveActor)

void AMoveActor::Init() {
    myMovement = &Object().GetOrAdd<MovementBase>();
    AActorBase::Init();
}

void AMoveActor::After_UnitSetting() {
    AActorBase::After_UnitSetting();
    myMovement->InitMovement(*this);

    // The clip controller must already be among the children, as its object becomes the source of
    // root motion.
    const Ref<AnimEventController> controller = Object().GetInChildren<AnimEventController>();
    rootMotionTransform = &controller->Object();
    rootMotionComponent = &Object().GetOrAdd<RootMotionComponent>();
    rootMotionComponent->SetInit(*this, rootMotionTransform);
}

void AMoveActor::DieActor() {
    AActorBase::DieActor();
    myMovement->MoveAgent()->SetEnabled(false);
    SetObstacleType(NavAgent::Avoidance::None);
}

void AMoveActor::MoveDirection(const Vec3& inMoveDir) {
    myMovement->MoveDirection(inMoveDir);
}

void AMoveActor::MoveToPosition(const Vec3& inPos) {
    myMovement->MoveDestination(inPos);
}

void AMoveActor::MoveRootMotion(const Vec3& inMovePos) {
    // Clip steps are made for scale 1: a step of 0.5 on a unit of scale 2 covers 1.
    myMovement->MoveRootMotion(inMovePos * unitScale);
}

void AMoveActor::MoveEnforcePos(const Vec3& inPos) {
    NavAgent& agent = *myMovement->MoveAgent();
    // The agent is off while the position jumps, so it takes hold afresh at the new place. It ends
    // switched on even if it was off before the call.
    agent.SetEnabled(false);
    Object().SetPosition(inPos);
    agent.SetEnabled(true);
}

bool AMoveActor::IsDestination() const {
    return myMovement->IsDestination();
}

void AMoveActor::SetRootMotion(bool isActive) {
    if (rootMotionComponent) rootMotionComponent->SetRootMotion(isActive);
}

void AMoveActor::SetObstacleType(NavAgent::Avoidance inType) {
    if (myMovement) myMovement->MoveAgent()->avoidance = inType;
}
