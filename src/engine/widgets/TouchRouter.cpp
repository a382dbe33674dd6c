/*
 * Turns pointer events and held keys into presses, drags and clicks on widgets, wheel turns into
 * scrolling and key events into typing. A Finger lives from press to lift and keeps the widget it
 * landed on, so later moves go there wherever the pointer is. Step handles the frame's events in
 * order and then the keys, which drive fingers of their own through the same press, move and lift
 * functions.
 */
#include "engine/widgets/TouchRouter.h"

#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/KeyTouch.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"

namespace {

// In screen points from where the finger landed
constexpr float DragThreshold = 4;
constexpr float ClickThreshold = 14;

// Shared by the fingers of all KeyTouches; `keys` tells them apart.
constexpr int KeyPointer = -100;

// `start` stays where the finger landed; `reported` is the last position passed on as a drag.
// `scrolled` is set once the finger wanders inside a scroll view.
struct Finger {
    int pointer;
    Ref<KeyTouch> keys;  // of a finger that keys stand in for
    Ref<Widget> widget;
    Vec2 start, reported;
    bool hasWandered = false;
    Ref<ScrollView> scrolled;
};

std::vector<Finger> fingers;
Vec2 lastTouchPosition{0};

/// Also to a hidden object: what went down must hear that it is up again.
void TellWidget(const Ref<Widget>& inWidget, const std::function<void(Component&)>& inCall) {
    // The widget and the number of components are read again on each pass, because a component's
    // reaction may change either.
    for (size_t i = 0; inWidget && i < inWidget->Object().Components().size(); ++i)
        World::Guarded(*inWidget->Object().Components()[i], inCall);
}

ScrollView* ScrollViewAround(Widget* inWidget) {
    // A drag on a slider belongs to the slider and must not move the list around it.
    if (!inWidget || inWidget->Object().Get<Slider>()) return nullptr;
    ScrollView* view = inWidget->Object().GetInParents<ScrollView>();
    return view && view->IsLive() ? view : nullptr;
}

void PressFinger(int inPointer, KeyTouch* inKeys, Vec2 inPosition) {
    lastTouchPosition = inPosition;
    const Ref<Widget> widget = TouchRouter::WidgetAt(inPosition);
    if (InputField* field = InputField::Focused(); field && (!widget || &widget->Object() != &field->Object()))
        World::Guarded(*field, [=](Component&) { field->Submit(); });
    // The first finger keeps a widget; a second one on it is not tracked, so its moves and lift go
    // nowhere.
    if (!widget ||
        std::any_of(fingers.begin(), fingers.end(), [&](const Finger& inOther) { return inOther.widget == widget; }))
        return;
    fingers.push_back({inPointer, inKeys, widget, inPosition, inPosition});
    TellWidget(widget, [](Component& inComponent) { inComponent.OnPress(true); });
}

void MoveFinger(Finger& ioFinger, Vec2 inPosition) {
    lastTouchPosition = inPosition;
    const float travel = glm::distance(inPosition, ioFinger.start);
    // A finger 3 points from its start is not reported yet; at 5 the widget gets all 5 in one
    // delta, and after that smaller changes count too.
    if (inPosition == ioFinger.reported || (ioFinger.reported == ioFinger.start && travel < DragThreshold)) return;
    if (!ioFinger.widget || !ioFinger.widget->IsLive()) return;

    const Vec2 delta = inPosition - std::exchange(ioFinger.reported, inPosition);
    // Looked up once, on first going past 14 points, and kept even if the finger returns. The
    // scroll view gets the deltas from this move on, not the way before.
    if (travel > ClickThreshold && !std::exchange(ioFinger.hasWandered, true))
        ioFinger.scrolled = ScrollViewAround(ioFinger.widget);
    if (ioFinger.scrolled) ioFinger.scrolled->DragBy(delta);
    TellWidget(ioFinger.widget, [=](Component& inComponent) { inComponent.OnDrag(delta); });
}

/// A finger that the window's losing the player lets go of clicks nothing.
void LiftFinger(size_t inIndex, Vec2 inPosition, bool inMayClick) {
    // A copy, as the entry is erased before the widget hears of the lift.
    const Finger finger = fingers[inIndex];
    fingers.erase(fingers.begin() + ptrdiff_t(inIndex));
    lastTouchPosition = inPosition;
    if (finger.scrolled) World::Guarded(*finger.scrolled, [&](Component&) { finger.scrolled->EndDrag(); });
    TellWidget(finger.widget, [](Component& inComponent) { inComponent.OnPress(false); });

    // A plain button forgives a wandering finger that is still on it.
    if (!inMayClick || !finger.widget || finger.scrolled ||
        (finger.hasWandered && !finger.widget->Object().Get<Button>()))
        return;
    // A finger that has not wandered clicks where it landed, so a slight slip off the widget's
    // edge still counts.
    if (TouchRouter::WidgetAt(finger.hasWandered ? inPosition : finger.start) == finger.widget)
        World::Send(finger.widget->Object(), [](Component& inComponent) { inComponent.OnClick(); });
}

void RoutePointer(const Input::Event& inEvent) {
    if (inEvent.pointer == Input::Event::RightMouse) return;
    const auto finger = std::find_if(fingers.begin(), fingers.end(),
                                     [&](const Finger& inFinger) { return inFinger.pointer == inEvent.pointer; });
    if (finger == fingers.end()) {
        if (inEvent.type == Input::Event::Type::Down) PressFinger(inEvent.pointer, nullptr, inEvent.position);
    } else if (inEvent.type == Input::Event::Type::Up) {
        LiftFinger(size_t(finger - fingers.begin()), inEvent.position, !inEvent.isCancel);
    } else {
        MoveFinger(*finger, inEvent.position);
    }
}

void RouteTyping(InputField& ioField, const Input::Event& inEvent) {
    if (inEvent.type == Input::Event::Type::Text) return ioField.Type(inEvent.text);
    if (inEvent.text == "Backspace") ioField.Erase();
    if (inEvent.text == "Return") ioField.Submit();
}

void RouteKeys() {
    // Keys typed into a field press nothing; key fingers already down are still served below.
    if (!InputField::Focused()) {
        KeyTouch::All().ForEach([](KeyTouch& inKeys) {
            if (!inKeys.WantsToPress() || std::any_of(fingers.begin(), fingers.end(),
                                                      [&](const Finger& inFinger) { return inFinger.keys == &inKeys; }))
                return;
            const Ref<Widget> widget = inKeys.Object().Get<Widget>();
            const auto point = TouchRouter::ScreenPointOf(*widget);
            if (point && TouchRouter::WidgetAt(*point) == widget) PressFinger(KeyPointer, &inKeys, *point);
        });
    }
    // Backwards, as LiftFinger erases from the vector. A finger pressed just above gets its offset
    // in the same step.
    for (size_t i = fingers.size(); i-- > 0;) {
        if (fingers[i].pointer != KeyPointer) continue;
        const KeyTouch* keys = fingers[i].keys;
        const auto offset = keys && keys->IsLive() ? keys->HeldOffset() : std::nullopt;
        if (!offset)
            LiftFinger(i, fingers[i].reported, !Input::WasCancelled());
        else if (fingers[i].start + *offset != fingers[i].reported)
            MoveFinger(fingers[i], fingers[i].start + *offset);
    }
}

}  // namespace

Vec2 TouchRouter::LastPosition() {
    return lastTouchPosition;
}

Widget* TouchRouter::WidgetAt(Vec2 inScreenPoint) {
    for (const Canvas* canvas : Canvas::FrontToBack()) {
        const Vec2 point = canvas->FromScreen(inScreenPoint);
        const std::vector<Canvas::Entry> entries = canvas->ShownWidgets();
        // Later entries win over earlier ones, and a widget can be hit just in the part its clip
        // leaves.
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
            if (entry->widget->touchable && entry->clip.Intersection(canvas->RectOf(*entry->widget)).Contains(point))
                return entry->widget;
    }
    return nullptr;
}

std::optional<Vec2> TouchRouter::ScreenPointOf(const Widget& inWidget) {
    const Canvas* canvas = inWidget.IsLive() ? inWidget.Object().GetInParents<Canvas>() : nullptr;
    if (!canvas || !canvas->IsLive()) return std::nullopt;
    for (const Canvas::Entry& entry : canvas->ShownWidgets()) {
        if (entry.widget != &inWidget) continue;
        const Rect visible = entry.clip.Intersection(canvas->RectOf(inWidget));
        if (visible.Contains(visible.Center())) return visible.Center() + ScreenSize / 2.0f;
    }
    return std::nullopt;
}

void TouchRouter::Step() {
    using Type = Input::Event::Type;
    for (const Input::Event& event : Input::FrameEvents()) {
        if (event.type == Type::Down || event.type == Type::Move || event.type == Type::Up) {
            RoutePointer(event);
        } else if (event.type == Type::Scroll) {
            if (ScrollView* view = ScrollViewAround(WidgetAt(Input::MousePosition())))
                World::Guarded(*view, [&](Component&) { view->ScrollBy(event.scroll); });
        } else if (InputField* field = InputField::Focused(); field && event.type != Type::KeyUp) {
            // The focus is read anew for each event, so text that follows a click in the same
            // frame goes to the clicked field.
            World::Guarded(*field, [&](Component&) { RouteTyping(*field, event); });
        }
    }
    // Last, so that a field focused by this frame's events already keeps the keys to itself.
    RouteKeys();
}
