#pragma once

#include "engine/scene/Component.h"

/// Makes the widget on its object touchable, dips it while pressed and reports clicks. Disabled, it does neither.
class Button final : public Component {
public:
    /// Hears of every click before the button's own handler, with the button's `sound`.
    static std::function<void(const std::string& inSound)> playSound;

    void OnCreate() override;
    void OnDisable() override { OnPress(false); }
    void OnPress(bool inDown) override;
    void OnClick() override;

    std::function<void()> onClick;

private:
    float pressedScale = 0.93f;
    std::string sound;
    Vec3 restScale{1};
    bool isDipped = false;

    COMPONENT(Button, Component, pressedScale, sound)
};
