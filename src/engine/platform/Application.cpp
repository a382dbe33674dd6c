/*
 * Keeps two pieces of state for the whole process, the data folder and the exit code, and hands
 * the rest to SDL and Window. Quitting is a request: Quit and Abort fill in the exit code,
 * IsQuitting tells whether there is one, and CancelQuit empties it again.
 */
#include "engine/platform/Application.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/Window.h"

namespace {

std::string dataFolder;
std::optional<int> exitCode;

}  // namespace

const char* Application::Version() {
    return APP_VERSION;
}

const std::string& Application::DataFolder() {
    // An empty name means that no folder is chosen yet. Without a usual folder from SDL, the
    // current directory serves.
    if (dataFolder.empty()) {
        char* usual = SDL_GetPrefPath("", "Brickhold");
        SetDataFolder(usual ? usual : ".");
        SDL_free(usual);
    }
    return dataFolder;
}

void Application::SetDataFolder(std::string inFolder) {
    // "/saves//" becomes "/saves", but a lone "/" stays.
    dataFolder = std::move(inFolder);
    while (dataFolder.size() > 1 && dataFolder.ends_with('/')) dataFolder.pop_back();
}

void Application::SetResolution(int inWidth, int inHeight, bool inFullScreen) {
    Window::Resize(inWidth, inHeight, inFullScreen);
}

void Application::KeepScreenAwake() {
    SDL_DisableScreenSaver();
}

void Application::OpenUrl(const std::string& inUrl) {
    if (SDL_OpenURL(inUrl.c_str()) != 0) Log::Warning("Could not open {}: {}", inUrl, SDL_GetError());
}

void Application::Quit() {
    // A code that is already set stays, so a Quit after an Abort still ends in failure.
    exitCode = exitCode.value_or(EXIT_SUCCESS);
}

void Application::Abort(const std::string& inMessage) {
    Log::Error("{}", inMessage);
    Window::ShowError(inMessage);
    exitCode = EXIT_FAILURE;
}

bool Application::IsQuitting() {
    return exitCode.has_value();
}

int Application::ExitCode() {
    return exitCode.value_or(EXIT_SUCCESS);
}

void Application::CancelQuit() {
    exitCode.reset();
}
