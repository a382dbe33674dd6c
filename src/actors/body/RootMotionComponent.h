#pragma once

#include "engine/scene/Component.h"

class AMoveActor;

/// Hands the distance that a clip moves the body's root over to the actor, so that lunges cover ground.
class RootMotionComponent final : public Component {
public:
    void SetInit(AMoveActor& inActor, SceneObject* rootMotion);
    void SetRootMotion(bool inisActive);
    void OnAfterAnimation() override;

private:
    Vec3 prePos{0};  // where the clip had the root a frame ago
    Ref<SceneObject> rootmotionRoot;
    Ref<AMoveActor> actor;
    bool isActive = false;
    bool isFirstFrame = true;

    COMPONENT(RootMotionComponent, Component)
};
