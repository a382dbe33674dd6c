#pragma once

#include <string>

#include "engine/render/FrameCounts.h"

/// The one window, with its OpenGL ES 3 context. The picture keeps the shape 16:9 in it.
namespace Window {

enum class Mode {
    AsGameAsks,
    Windowed,   // never full screen
    Offscreen,  // needs no display
};

/// Throws std::runtime_error with a sentence for the player.
void Open(Mode inMode);
void Close();
bool IsOpen();
void Resize(int inWidth, int inHeight, bool inFullScreen);

/// Hands what the player did to Input. False when the window is being closed.
bool PumpEvents();
/// Draws the world and shows it.
void Draw();
/// Draws the world into a PNG file, opening an offscreen window if there is none: smoothed as on a graphics card, or
/// as this machine draws it into the window.
bool SavePicture(const std::string& inPath, bool inAsShown = false);
/// Of the last frame drawn.
const FrameCounts& Counts();
/// Draws the world again, counting how often each pixel is shaded.
FrameCover CountCover();
void ShowError(const std::string& inMessage);

}  // namespace Window
