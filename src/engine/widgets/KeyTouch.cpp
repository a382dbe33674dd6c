/*
 * Turns key states into a finger's press and its offset from the middle, for the touch router to
 * poll.
 */
#include "engine/widgets/KeyTouch.h"

#include "engine/input/Input.h"

REGISTER_COMPONENT(KeyTouch)

namespace {

/// A key that went down and up within one frame still counts for that frame.
bool IsAnyDown(const std::vector<std::string>& inKeys) {
    return std::any_of(inKeys.begin(), inKeys.end(),
                       [](const std::string& inKey) { return Input::IsKeyHeld(inKey) || Input::WasKeyPressed(inKey); });
}

}  // namespace

LiveList<KeyTouch>& KeyTouch::All() {
    static LiveList<KeyTouch> all;
    return all;
}

bool KeyTouch::WantsToPress() const {
    return keys.empty() ? HeldOffset().has_value() : std::any_of(keys.begin(), keys.end(), Input::WasKeyPressed);
}

std::optional<Vec2> KeyTouch::HeldOffset() const {
    if (IsAnyDown(keys)) return Vec2{0};
    // Opposite keys cancel out, which then counts as holding nothing.
    const Vec2 direction(IsAnyDown(right) - IsAnyDown(left), IsAnyDown(up) - IsAnyDown(down));
    if (direction == Vec2{0}) return std::nullopt;
    // With a reach of 80, up and right give about (57, 57), no further out than one key alone.
    return Normalized(direction) * reach;
}
