#pragma once

#include <string>

/// The process and its window, as the game sees them.
namespace Application {

enum class Platform { Editor, Android };

/// A desktop build is the development environment, in which the tools run.
inline constexpr Platform RunningPlatform = Platform::Editor;

const char* Version();
/// Where saves live; without a trailing slash.
const std::string& DataFolder();
void SetDataFolder(std::string inFolder);

/// Full screen is refused when the player asked for a window.
void SetResolution(int inWidth, int inHeight, bool inFullScreen);
void KeepScreenAwake();
void OpenUrl(const std::string& inUrl);

/// After this frame.
void Quit();
/// Logs the message, shows it to the player and quits with a failing exit code.
void Abort(const std::string& inMessage);
bool IsQuitting();
int ExitCode();
void CancelQuit();

}  // namespace Application
