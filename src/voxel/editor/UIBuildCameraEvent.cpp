/*
 * Turns touch and mouse input over the editor's view into edits, orbiting and zoom. Presses and
 * drags update flags and the last touch point; OnFrame reads these while locked and edits at that
 * point, and otherwise a finished tap edits through OnMouseLeftClick. SetInit must supply the
 * editor before edits or zoom work.
 */
#include "voxel/editor/UIBuildCameraEvent.h"

#include "data/widgets/UICustomButton.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/widgets/TouchRouter.h"
#include "voxel/editor/ModelBuildBase.h"

namespace {

constexpr float OrbitDegreesPerPoint = 0.2f;
constexpr float WheelZoomStep = 0.2f;
constexpr float ClosestViewSize = 0.1f;  // at zero and below the picture would vanish or turn over
constexpr int RightMouseButton = 1;

}  // namespace

REGISTER_COMPONENT(UIBuildCameraEvent)

void UIBuildCameraEvent::SetInit(ModelBuildBase& inEditor) {
    eventSender = &inEditor;
    lockButton->onStartPressEvent = [this] { OnPressStartLock(); };
    lockButton->onEndPressEvent = [this] { OnPressEndLock(); };
    SetLock(isLock);
}

void UIBuildCameraEvent::OnFrame() {
    if (!eventSender) return;
    if (IsLocked()) {
        // pressPoint follows the drag, so holding the lock and dragging edits along the finger's
        // path.
        if (isPressed) eventSender->OnClickScreen(pressPoint);
        if (Input::IsMouseHeld(RightMouseButton)) OnMouserRightClick();
    } else if (Input::WasMouseReleased(RightMouseButton)) {
        OnMouserRightClick();
    }

    const float scroll = Input::MouseScroll();
    if (scroll != 0 && IsMouseOnView())
        cameraRoot->orthographicSize =
            std::max(ClosestViewSize, cameraRoot->orthographicSize - std::copysign(WheelZoomStep, scroll));
}

// A release may not arrive once the view is disabled, so the press and the lock are cleared here.
void UIBuildCameraEvent::OnDisable() {
    isPressed = isDrag = currentClick = false;
    if (lockMark) SetLock(false);
}

void UIBuildCameraEvent::OnPress(bool inDown) {
    isPressed = inDown;
    pressPoint = TouchRouter::LastPosition();
    if (!inDown) StartRoutine(&UIBuildCameraEvent::Cor_CheckPress);
}

// After a plain tap the flag is cleared at once, so the click that follows counts. After a drag it
// stays set until the frame ends, which swallows that release's click.
Routine UIBuildCameraEvent::Cor_CheckPress() {
    if (!isDrag) {
        currentClick = false;
        co_return;
    }
    isDrag = false;
    co_await EndOfFrame();
    currentClick = false;
}

void UIBuildCameraEvent::OnDrag(Vec2 inDelta) {
    pressPoint = TouchRouter::LastPosition();
    // While locked, a drag moves the edit point and leaves the view still.
    if (IsLocked()) return;

    isDrag = true;
    currentClick = true;
    // A drag of 100 points turns the view by 20 degrees. Repeated turns about two axes build up a
    // roll, so the angles are read back and the roll is set to zero.
    rotationRoot->Rotate(Vec3{-inDelta.y, inDelta.x, 0} * OrbitDegreesPerPoint);
    const Vec3 angles = EulerAngles(rotationRoot->Rotation());
    rotationRoot->SetRotation(Euler(angles.x, angles.y, 0));
}

void UIBuildCameraEvent::SetLock(bool inLock) {
    isLock = inLock;
    lockMark->SetActive(inLock);
}

void UIBuildCameraEvent::OnMouseLeftClick() {
    if (eventSender && !IsLocked() && !currentClick) eventSender->OnClickScreen(TouchRouter::LastPosition());
    currentClick = true;
}

void UIBuildCameraEvent::OnMouserRightClick() {
    if (IsMouseOnView()) eventSender->OnClickRightScreen(Input::MousePosition());
}

bool UIBuildCameraEvent::IsLocked() const {
    return isLock || Input::IsKeyHeld("Left Ctrl");
}

// Another widget lying over the view is found instead, so the wheel and the right button do not
// act through it.
bool UIBuildCameraEvent::IsMouseOnView() const {
    const Widget* widget = TouchRouter::WidgetAt(Input::MousePosition());
    return widget && &widget->Object() == &Object();
}
