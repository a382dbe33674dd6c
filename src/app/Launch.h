#pragma once

#include <string>

/// What the game, the play driver and the tests all need before the first frame.
struct LaunchOptions {
    std::string assetsFolder;  // empty: the project's own
    std::string dataFolder;    // empty: the usual place for this user
    std::string scene = "Logo";
};

void UseFolders(const LaunchOptions& inOptions);
/// Asks for the first scene. Throws std::runtime_error with a sentence for the player.
void OpenFirstScene(const LaunchOptions& inOptions);
/// Plays frames at sixty a second with the window's input until the game quits or the window closes: a fast machine
/// waits, a slow one skips drawing.
void PlayInRealTime();
