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
    const auto bindView = [this](Button& ioButton, Vec3 inAngles, float inHeight) {
        ioButton.onClick = [=, this] {
            cameraRootTr->SetRotation(Euler(inAngles));
            cameraTr->SetLocalPosition({0, inHeight, -PresetDistance});
        };
    };
    bindView(*centerButton, {25, -70, 0}, 1);
    bindView(*upButton, {90, 90, 0}, -1);
    bindView(*downButton, {0, -90, 0}, 2);
    bindView(*leftButton, {0, 0, 0}, 2);
    bindView(*rightButton, {0, 180, 0}, 2);
}

void UIActionToolCameraDrag::OnFrame() {
    cameraTr->SetLocalPosition(cameraTr->LocalPosition() + Axis::Forward * glm::sign(Input::MouseScroll()));
}

void UIActionToolCameraDrag::OnDragEvent(Vec2 delta) {
    cameraRootTr->Rotate(Vec3{-delta.y, delta.x, 0} * OrbitDegreesPerPoint);
    const Vec3 angles = EulerAngles(cameraRootTr->Rotation());
    cameraRootTr->SetRotation(Euler(angles.x, angles.y, 0));
}
