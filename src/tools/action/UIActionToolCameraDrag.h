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
