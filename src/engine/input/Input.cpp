/*
 * Turns the events posted between frames into the state that the queries read during a frame. Post
 * only queues; BeginFrame empties the queue through Apply, which updates what is held and then
 * keeps the event in ofFrame. The held queries read the state left by the last event, while the
 * pressed and released ones search ofFrame, so a click that begins and ends within one frame is
 * still seen.
 */
#include "engine/input/Input.h"

#include <set>
#include <utility>

namespace {

using Input::Event;

struct InputState {
    std::vector<Event> posted, ofFrame;
    std::vector<Input::Touch> touches;
    // The transparent comparison lets IsKeyHeld look up a string_view without building a string.
    std::set<std::string, std::less<>> heldKeys;
    Vec2 mousePosition{0};
    bool isMouseHeld[2] = {};
    bool shouldReleaseAll = false;
    bool wasCancelled = false;
} input;

int MousePointer(int inButton) {
    return inButton == 0 ? Event::LeftMouse : Event::RightMouse;
}

template <class Test>
bool Happened(Event::Type inType, Test inTest) {
    return std::any_of(input.ofFrame.begin(), input.ofFrame.end(),
                       [&](const Event& inEvent) { return inEvent.type == inType && inTest(inEvent); });
}

void ApplyPointer(const Event& inEvent) {
    if (inEvent.pointer < 0) {
        input.mousePosition = inEvent.position;
        if (inEvent.type != Event::Type::Move)
            input.isMouseHeld[inEvent.pointer == Event::RightMouse] = inEvent.type == Event::Type::Down;
    }
    // The right button never becomes a touch; the left one does, under its pointer number -1.
    if (inEvent.pointer == Event::RightMouse) return;

    const auto touch = std::find_if(input.touches.begin(), input.touches.end(),
                                    [&](const Input::Touch& inTouch) { return inTouch.id == inEvent.pointer; });
    // A Move or Up that matches no touch, such as the mouse moving with no button down, leaves the
    // touches alone.
    if (touch == input.touches.end()) {
        if (inEvent.type == Event::Type::Down) input.touches.push_back({inEvent.pointer, inEvent.position, Vec2{0}});
    } else if (inEvent.type == Event::Type::Up) {
        input.touches.erase(touch);
    } else {
        // The delta adds up over a frame's moves: x going from 10 to 14 and back to 11 gives 4 - 3
        // = 1.
        touch->delta += inEvent.position - std::exchange(touch->position, inEvent.position);
    }
}

void Apply(Event inEvent) {
    switch (inEvent.type) {
        case Event::Type::Down:
        case Event::Type::Move:
        case Event::Type::Up: ApplyPointer(inEvent); break;
        // A repeated KeyDown changes nothing here, but still counts as a press, since the event
        // goes into ofFrame all the same.
        case Event::Type::KeyDown: input.heldKeys.insert(inEvent.text); break;
        case Event::Type::KeyUp: input.heldKeys.erase(inEvent.text); break;
        case Event::Type::Scroll:
        case Event::Type::Text: break;
    }
    input.ofFrame.push_back(std::move(inEvent));
}

}  // namespace

const std::vector<Input::Touch>& Input::Touches() {
    return input.touches;
}

Vec2 Input::MousePosition() {
    return input.mousePosition;
}

bool Input::IsMouseHeld(int inButton) {
    return input.isMouseHeld[inButton != 0];
}

bool Input::WasMousePressed(int inButton) {
    return Happened(Event::Type::Down, [=](const Event& inEvent) { return inEvent.pointer == MousePointer(inButton); });
}

bool Input::WasMouseReleased(int inButton) {
    return Happened(Event::Type::Up, [=](const Event& inEvent) { return inEvent.pointer == MousePointer(inButton); });
}

float Input::MouseScroll() {
    float notches = 0;
    for (const Event& event : input.ofFrame) notches += event.scroll;
    return notches;
}

bool Input::IsKeyHeld(std::string_view inKey) {
    return input.heldKeys.contains(inKey);
}

bool Input::WasKeyPressed(std::string_view inKey) {
    return Happened(Event::Type::KeyDown, [=](const Event& inEvent) { return inEvent.text == inKey; });
}

void Input::Post(Event inEvent) {
    input.posted.push_back(std::move(inEvent));
}

void Input::ReleaseAll() {
    input.shouldReleaseAll = true;
}

void Input::BeginFrame() {
    input.ofFrame.clear();
    // Cleared before the new events are applied, as those add to it.
    for (Touch& touch : input.touches) touch.delta = Vec2{0};
    for (Event& event : std::exchange(input.posted, {})) Apply(std::move(event));

    // The posted events have been applied by now, so a press that came in along with the release
    // is let go of too.
    input.wasCancelled = std::exchange(input.shouldReleaseAll, false);
    if (!input.wasCancelled) return;
    // Apply erases from the very containers walked here, so the loops run over copies. The left
    // button is let go of here as well, being held as a touch.
    for (const Touch& touch : std::vector(input.touches))
        Apply({.type = Event::Type::Up, .pointer = touch.id, .position = touch.position, .isCancel = true});
    if (IsMouseHeld(1)) Apply({Event::Type::Up, Event::RightMouse, input.mousePosition});
    for (const std::string& key : std::set(input.heldKeys)) Apply({.type = Event::Type::KeyUp, .text = key});
}

bool Input::WasCancelled() {
    return input.wasCancelled;
}

const std::vector<Input::Event>& Input::FrameEvents() {
    return input.ofFrame;
}
