/*
 * Turns touch callbacks into handlers that owners assign. OnPress keeps the hold flag, which
 * OnFrame reads to repeat the hold event.
 */
#include "data/widgets/UICustomButton.h"

#include "engine/core/Callback.h"
#include "engine/input/Input.h"
#include "engine/widgets/Widget.h"

REGISTER_COMPONENT(UICustomButton)

void UICustomButton::OnCreate() {
    if (auto* widget = Object().Get<Widget>()) widget->touchable = true;
}

void UICustomButton::OnFrame() {
    if (isPressEvent) Fire(onPressEvent);

    const std::vector<Input::Touch>& touches = Input::Touches();
    if (!onDoubleDragEvent || touches.size() != 2) return;
    const Vec2 span = touches[0].position - touches[1].position;
    // Taking away each finger's movement gives the earlier span. Fingers now at x 0 and 100 that
    // moved by 10 and -10 were 120 apart, so the handler gets 20.
    const Vec2 oldSpan = span - (touches[0].delta - touches[1].delta);
    Fire(onDoubleDragEvent, glm::length(oldSpan) - glm::length(span));
}

void UICustomButton::OnPress(bool inDown) {
    // A release is noted even while disabled; else the hold would go on, with no finger, once enabled again.
    isPressEvent = inDown && IsEnabled();
    if (IsEnabled()) Fire(inDown ? onStartPressEvent : onEndPressEvent);
}

void UICustomButton::OnClick() {
    if (IsEnabled()) Fire(onClickEvent);
}

void UICustomButton::OnDrag(Vec2 inDelta) {
    Fire(onDragEvent, inDelta);
}

void UICustomButton::InitButtonEvent() {
    // The press-start and both drag handlers stay set.
    onPressEvent = onEndPressEvent = onClickEvent = nullptr;
}
