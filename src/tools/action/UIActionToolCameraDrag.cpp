/*
 * Turns drags, wheel movement and preset buttons into transforms of a pivot and of the camera
 * placed behind it: rotation goes to the pivot, distance and height to the camera's local
 * position.
 */
#include "tools/action/UIActionToolCameraDrag.h"

#include "data/widgets/UICustomButton.h"
#include "engine/input/Input.h"
#include "engine/widgets/Button.h"

REGISTER_COMPONENT(UIActionToolCameraDrag)

namespace {

constexpr float OrbitDegreesPerPoint = 0.2f;
constexpr float PresetDistance = 14;

}  // namespace

void UIActionToolCameraDrag::SetInit() {
    customButton->onDragEvent = [this](Vec2 inDelta) { OnDragEvent(inDelta); };
    centerButton->onClick = [this] { OnCenterBtn(); };
    upButton->onClick = [this] { OnUpBtn(); };
    downButton->onClick = [this] { OnDownBtn(); };
    leftButton->onClick = [this] { OnLeftBtn(); };
    rightButton->onClick = [this] { OnRightBtn(); };
}

void UIActionToolCameraDrag::SetView(Vec3 inAngles, float inHeight) {
    cameraRootTr->SetRotation(Euler(inAngles));
    cameraTr->SetLocalPosition({0, inHeight, -PresetDistance});
}

void UIActionToolCameraDrag::OnFrame() {
    // Only the sign of the scroll counts, so a frame moves the camera one unit at most.
    cameraTr->SetLocalPosition(cameraTr->LocalPosition() + Axis::Forward * glm::sign(Input::MouseScroll()));
}

void UIActionToolCameraDrag::OnDragEvent(Vec2 delta) {
    cameraRootTr->Rotate(Vec3{-delta.y, delta.x, 0} * OrbitDegreesPerPoint);
    // Turning about two axes gathers roll, so the angles are read back and set again with none.
    const Vec3 angles = EulerAngles(cameraRootTr->Rotation());
    cameraRootTr->SetRotation(Euler(angles.x, angles.y, 0));
}
