/*
 * After each animation step, turns the root's local offset into actor movement and puts the root
 * back to zero.
 */
#include "actors/body/RootMotionComponent.h"

#include "actors/AMoveActor.h"

REGISTER_COMPONENT(RootMotionComponent)

void RootMotionComponent::SetInit(AMoveActor& inActor, SceneObject* rootMotion) {
    actor = &inActor;
    rootmotionRoot = rootMotion;
    prePos = Vec3{0};
}

void RootMotionComponent::SetRootMotion(bool inisActive) {
    isActive = inisActive;
    if (isActive) return;
    isFirstFrame = false;
    prePos = Vec3{0};  // the next clip may switch it on again within this frame
}

void RootMotionComponent::OnAfterAnimation() {
    if (isActive && std::exchange(isFirstFrame, false)) return;

    const Vec3 position = isActive ? rootmotionRoot->LocalPosition() : Vec3{0};
    rootmotionRoot->SetLocalPosition(Vec3{0});
    // With prePos at 0.3 and the root now at 0.5, the actor moves 0.2, turned to its facing. A
    // root at exactly zero moves nothing.
    if (position != Vec3{0}) actor->MoveRootMotion(Object().Rotation() * (position - prePos));
    prePos = position;
}
