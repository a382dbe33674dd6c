/*
 * Turns a touch on the stick into a direction in the world and writes it to the actor's AI state.
 * Press and drag read the touch through FollowTouch, which tilts the knob and hands the direction
 * to Steer; a release steers by zero. SetInit supplies the actor and both cameras, and without the
 * UI camera touches are ignored.
 */
#include "ui/ingame/controls/UIJoyStick.h"

#include "actors/AAIActor.h"
#include "engine/render/Camera.h"
#include "engine/widgets/TouchRouter.h"
#include "engine/widgets/Tween.h"

REGISTER_COMPONENT(UIJoyStick)

namespace {

constexpr float TiltDegrees = 20;
constexpr float PressTiltFactor = 0.7f;
constexpr float DragTiltFactor = 0.9f;
constexpr float PressedKnobScale = 0.9f;
constexpr float KnobDipTime = 0.05f;
constexpr float KnobRiseTime = 0.1f;

}  // namespace

void UIJoyStick::SetInit(AAIActor& inActor, Camera& inGameCamera, Camera& inUICamera) {
    aiActor = &inActor;
    gameCamera = &inGameCamera;
    uiCamera = &inUICamera;
    // The last stage may have ended under a finger.
    OnPress(false);
}

void UIJoyStick::OnPress(bool inDown) {
    if (inDown) {
        FollowTouch(PressTiltFactor);
        Tween::Scale(*stickImg, Vec3{PressedKnobScale}, KnobDipTime);
    } else {
        stickImg->SetLocalRotation(NoRotation);
        Steer(Vec3{0});
        Tween::Scale(*stickImg, Vec3{1}, KnobRiseTime);
    }
}

void UIJoyStick::OnDrag(Vec2) {
    FollowTouch(DragTiltFactor);
}

void UIJoyStick::OnFrame() {
    // A stick held still goes on pointing the same way on the screen: as the camera turns, so does the hero's way.
    if (heldDir != Vec3{0} && aiActor && gameCamera) aiActor->aiStateData.joystickDir = ConverDirection(heldDir);
}

void UIJoyStick::FollowTouch(float inTiltFactor) {
    if (!uiCamera) return;
    const Vec3 touch = Object().ToLocalPoint(uiCamera->ScreenToWorld(Vec3{TouchRouter::LastPosition(), 0}));
    // A touch at (30, 40) and one at (3, 4) both give (0.6, 0.8).
    const Vec3 moveDir{Normalized(Vec2{touch}), 0};
    // The knob leans about the axis across its way: straight up turns it 20 degrees about x,
    // straight right -20 about y.
    const Quat tilt = Euler(moveDir.y * TiltDegrees, -moveDir.x * TiltDegrees, 0);
    stickImg->SetLocalRotation(Slerp(stickImg->LocalRotation(), tilt, inTiltFactor));
    Steer(moveDir);
}

void UIJoyStick::Steer(const Vec3& inMoveDir) {
    heldDir = inMoveDir;
    stickImg->SetLocalPosition(inMoveDir * stickTravel);
    if (aiActor && gameCamera) aiActor->aiStateData.joystickDir = ConverDirection(inMoveDir);
}

// The stick's up becomes the camera's forward. Flattening drops the camera's pitch, and
// normalising afterwards restores the length it took. Callers check gameCamera first.
Vec3 UIJoyStick::ConverDirection(const Vec3& inMoveDir) const {
    return Normalized(Flat(gameCamera->Object().Rotation() * Vec3{inMoveDir.x, 0, inMoveDir.y}));
}
