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
