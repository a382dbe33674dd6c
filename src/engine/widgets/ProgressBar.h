#pragma once

#include "engine/widgets/Sprite.h"

/// Fills a sprite by a value between 0 and 1.
class ProgressBar : public Component {
public:
    void OnCreate() override;

    float GetValue() const { return value; }
    /// Clamps, and reports a change.
    void SetValue(float inValue);

    Ref<Sprite> foreground;
    std::function<void()> onChange;
    /// The value grows towards the left or the bottom: the fill and the thumb show 1 - value.
    bool reversed = false;

private:
    void ShowValue();

    Ref<SceneObject> thumb;  // kept at the end of the fill
    float value = 1;

    COMPONENT(ProgressBar, Component, foreground, thumb, value, reversed)
};

/// A progress bar that follows a finger on the widget of its object.
class Slider final : public ProgressBar {
public:
    void OnCreate() override;
    void OnPress(bool inDown) override;
    void OnDrag(Vec2 inDelta) override;
    bool IsHeld() const { return isHeld; }

    std::function<void()> onDragFinished;

private:
    void FollowTouch();

    bool isHeld = false;

    COMPONENT(Slider, ProgressBar)
};
