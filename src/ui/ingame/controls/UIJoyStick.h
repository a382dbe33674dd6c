#pragma once

#include "engine/scene/Component.h"

class AAIActor;
class Camera;

/// Steers the hero relative to the stage camera. Only the direction of a touch counts, not its distance.
class UIJoyStick final : public Component {
public:
    void SetInit(AAIActor& inActor, Camera& inGameCamera, Camera& inUICamera);
    void OnPress(bool inDown) override;
    void OnDrag(Vec2 inDelta) override;
    void OnFrame() override;

private:
    void FollowTouch(float inTiltFactor);
    void Steer(const Vec3& inMoveDir);
    Vec3 ConverDirection(const Vec3& inMoveDir) const;

    Ref<SceneObject> stickImg;
    float stickTravel = 0;  // how far the knob leans from the middle
    Vec3 heldDir{0};        // the stick's way on the screen, zero when released
    Ref<AAIActor> aiActor;
    Ref<Camera> uiCamera, gameCamera;

    COMPONENT(UIJoyStick, Component, stickImg, stickTravel)
};
