/*
 * Shrinks its object while pressed, and on a click plays its sound before calling the handler.
 */
#include "engine/widgets/Button.h"

#include "engine/core/Callback.h"
#include "engine/widgets/Widget.h"

REGISTER_COMPONENT(Button)

std::function<void(const std::string&)> Button::playSound;

void Button::OnCreate() {
    MakeTouchable(Object());
}

void Button::OnPress(bool inDown) {
    // A release gets through even when disabled, because OnDisable uses it to undo the dip. A
    // scale of 1 dips to 0.93 and returns to 1.
    if (inDown == isDipped || (inDown && !IsEnabled())) return;
    isDipped = inDown;
    if (inDown) restScale = Object().LocalScale();
    // Whoever scaled the button meanwhile knows better.
    if (inDown || Object().LocalScale() == restScale * pressedScale)
        Object().SetLocalScale(inDown ? restScale * pressedScale : restScale);
}

void Button::OnClick() {
    if (!IsEnabled()) return;
    if (!sound.empty()) Fire(playSound, sound);
    Fire(onClick);
}
