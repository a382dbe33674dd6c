#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentKind.h"

/// A touch control that needs more than a click. It makes the widget on its object touchable.
class UICustomButton final : public Component {
public:
    using ButtonEvent = std::function<void()>;
    using DragEvent = std::function<void(Vec2 delta)>;
    using DoubleTouch = std::function<void(float delta)>;  // positive while the fingers close

    void OnCreate() override;
    void OnFrame() override;
    void OnPress(bool inDown) override;
    void OnClick() override;
    void OnDrag(Vec2 inDelta) override;

    /// Clears the hold, release and click handlers.
    void InitButtonEvent();

    ButtonEvent onStartPressEvent;
    ButtonEvent onPressEvent;  // every frame of a hold
    ButtonEvent onEndPressEvent;
    ButtonEvent onClickEvent;
    DragEvent onDragEvent;          // also while disabled
    DoubleTouch onDoubleDragEvent;  // every frame with exactly two fingers anywhere on the screen
    bool isPressEvent = false;

    COMPONENT(UICustomButton, Component)
};
