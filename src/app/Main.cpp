/*
 * Reads the command line, sets up folders, window and sound, enters the first scene and plays
 * until the game ends. A failure thrown on the way is printed and leads through the same shutdown
 * as a normal end.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/Launch.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"

int main(int argc, char** argv) {
    LaunchOptions options;
    bool isWindowed = false;
    CLI::App commandLine("Brickhold, a voxel action role-playing game");
    commandLine.add_flag("--windowed", isWindowed, "Play in a resizable window");
    commandLine.add_option("--data-dir", options.dataFolder, "Keep saves and preferences in this folder");
    commandLine.add_option("--scene", options.scene, "Start in this scene");
    commandLine.add_option("--assets", options.assetsFolder, "Use another Assets folder");
    commandLine.set_version_flag("--version", std::string("Brickhold ") + Application::Version());

    // Stays a failure unless PlayInRealTime returns, so the handler for errors need not set it.
    int exitCode = EXIT_FAILURE;
    try {
        commandLine.parse(argc, argv);
        UseFolders(options);
        Random::Seed(uint64_t(Clock::NowTicks()));
        Window::Open(isWindowed ? Window::Mode::Windowed : Window::Mode::AsGameAsks);
        AudioSource::OpenDevice();
        OpenFirstScene(options);
        PlayInRealTime();
        exitCode = Application::ExitCode();
    } catch (const CLI::Success& request) {
        // Requests for help or the version arrive as exceptions from parse, before anything is
        // open, so there is nothing to shut down. Their handler must stand before the one for
        // std::exception, which would catch them too.
        return commandLine.exit(request);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
    }
    // This also runs after a failure, possibly one from before the window or the sound device was
    // opened.
    Engine::Reset();
    AudioSource::CloseDevice();
    Window::Close();
    return exitCode;
}
