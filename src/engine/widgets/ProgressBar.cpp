/*
 * Keeps a value from 0 to 1 and shows it as a sprite's fill and a thumb's place. The slider turns
 * the last touch position into a value and feeds it to SetValue, which redraws and reports a
 * change.
 */
#include "engine/widgets/ProgressBar.h"

#include "engine/core/Callback.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/TouchRouter.h"

REGISTER_COMPONENT(ProgressBar)
REGISTER_COMPONENT(Slider)

void ProgressBar::OnCreate() {
    ShowValue();
}

void ProgressBar::SetValue(float inValue) {
    // A stored NaN would differ from itself and report a change on each call, so it becomes 0.
    const float before = std::exchange(value, std::isnan(inValue) ? 0 : Clamp01(inValue));
    ShowValue();
    if (value != before) Fire(onChange);
}

void ProgressBar::ShowValue() {
    const float shown = reversed ? 1 - value : value;
    foreground->fillAmount = shown;
    if (!thumb) return;
    const Rect bar = foreground->LocalRect();
    const int axis = foreground->fill == Sprite::Fill::Vertical;
    Vec2 end = bar.Center();
    end[axis] = Lerp(bar.min[axis], bar.max[axis], shown);
    thumb->SetPosition(foreground->Object().ToWorldPoint({end, 0}));
}

void Slider::OnCreate() {
    ProgressBar::OnCreate();
    MakeTouchable(Object());
}

void Slider::OnPress(bool inDown) {
    if (inDown) {
        // Set before FollowTouch, which does nothing unless held; a disabled slider thus ignores
        // the whole touch.
        isHeld = IsEnabled();
        FollowTouch();
    } else if (std::exchange(isHeld, false)) {
        Fire(onDragFinished);
    }
}

void Slider::OnDrag(Vec2) {
    FollowTouch();
}

void Slider::FollowTouch() {
    if (!isHeld) return;
    const Ref<Canvas> canvas = Object().GetInParents<Canvas>();
    const Rect bar = canvas->RectOf(*foreground);
    // A touch at 250 on a bar from 100 to 300 gives 0.75, or 0.25 when reversed.
    const Vec2 share = (canvas->FromScreen(TouchRouter::LastPosition()) - bar.min) / bar.Size();
    const float along = share[foreground->fill == Sprite::Fill::Vertical];
    SetValue(reversed ? 1 - along : along);
}
