#pragma once

#include "engine/scene/Component.h"

class Label;
class UICustomButton;
class Widget;

/// A button of the battle screen that lists the run's relics while it is held.
class UIInGameRelicInstanceInform final : public Component {
public:
    void SetInit();
    void UpdateInform();

private:
    Ref<SceneObject> root;
    Ref<UICustomButton> customButton;
    Ref<Label> informLabel;
    Ref<Widget> backing;  // grows with the list

    COMPONENT(UIInGameRelicInstanceInform, Component, root, customButton, informLabel, backing)
};
