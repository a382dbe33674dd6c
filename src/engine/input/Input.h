#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

/// What the player is doing in this frame. Positions are screen points: 1280 x 720 from the bottom left.
namespace Input {

struct Touch {
    int id;
    Vec2 position;
    Vec2 delta;  // since the last frame
};

/// Fingers and the held left mouse button; keys that touch widgets do not count.
const std::vector<Touch>& Touches();
Vec2 MousePosition();
/// 0 is the left button, 1 the right one.
bool IsMouseHeld(int inButton);
bool WasMousePressed(int inButton);
bool WasMouseReleased(int inButton);
/// Notches, positive away from the player.
float MouseScroll();

// Keys go by their place on a US keyboard: "A", "1", ";", "Space", "Escape", "Up", "Left Ctrl", "Return".
bool IsKeyHeld(std::string_view inKey);
bool WasKeyPressed(std::string_view inKey);

/// Something the window or the play driver reports.
struct Event {
    enum class Type { Down, Move, Up, Scroll, KeyDown, KeyUp, Text };
    static constexpr int LeftMouse = -1, RightMouse = -2;

    Type type;
    int pointer = LeftMouse;  // or a finger's number
    Vec2 position{0};
    float scroll = 0;
    std::string text = {};  // the key's name, or what was typed
    bool isCancel = false;  // an Up that only lets go: the window lost the player, who did not lift the finger
};

/// Takes effect in the next frame.
void Post(Event inEvent);
/// Lets go of every key, button and finger, as when the window loses focus. What is let go of so is not clicked.
void ReleaseAll();
/// Whether this frame let go of everything.
bool WasCancelled();
void BeginFrame();
const std::vector<Event>& FrameEvents();

}  // namespace Input
