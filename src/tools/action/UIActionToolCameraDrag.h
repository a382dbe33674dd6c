#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentKind.h"

class Button;
class UICustomButton;

/// Orbits the camera by drag, zooms it by wheel, and offers five fixed views.
class UIActionToolCameraDrag final : public Component {
public:
    void SetInit();
    void OnFrame() override;

private:
    void OnDragEvent(Vec2 delta);
    void OnCenterBtn() { SetView({25, -70, 0}, 1); }
    void OnUpBtn() { SetView({90, 90, 0}, -1); }
    void OnDownBtn() { SetView({0, -90, 0}, 2); }
    void OnLeftBtn() { SetView({0, 0, 0}, 2); }
    void OnRightBtn() { SetView({0, 180, 0}, 2); }
    /// The pivot's Euler angles, and the camera's height before it.
    void SetView(Vec3 inAngles, float inHeight);

    Ref<UICustomButton> customButton;
    Ref<SceneObject> cameraRootTr;
    Ref<SceneObject> cameraTr;
    Ref<Button> upButton;
    Ref<Button> downButton;
    Ref<Button> leftButton;
    Ref<Button> rightButton;
    Ref<Button> centerButton;

    COMPONENT(UIActionToolCameraDrag, Component, customButton, cameraRootTr, cameraTr, upButton, downButton, leftButton,
              rightButton, centerButton)
};
