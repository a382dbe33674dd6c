#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>
#include <thread>

#include "app/Launch.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"

namespace {

constexpr int MostFramesPerPicture = 6;  // a machine slower than this slows the game down

/// Sixty frames a second: a fast machine waits, a slow one skips drawing.
void RunFrames() {
    using Steady = std::chrono::steady_clock;
    constexpr auto FrameLength = std::chrono::nanoseconds(1'000'000'000 / 60);
    auto due = Steady::now();
    for (int undrawn = 0; !Application::IsQuitting() && Window::PumpEvents();) {
        due += FrameLength;
        const bool isLate = Steady::now() > due;
        const bool shouldDraw = !isLate || ++undrawn >= MostFramesPerPicture;
        Engine::Step(shouldDraw);
        if (!shouldDraw) continue;
        undrawn = 0;
        if (isLate) due = Steady::now();
        std::this_thread::sleep_until(due);
    }
}

}  // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    bool isWindowed = false;
    CLI::App commandLine("Brickhold, a voxel action role-playing game");
    commandLine.add_flag("--windowed", isWindowed, "Play in a resizable window");
    commandLine.add_option("--data-dir", options.dataFolder, "Keep saves and preferences in this folder");
    commandLine.add_option("--scene", options.scene, "Start in this scene");
    commandLine.add_option("--assets", options.assetsFolder, "Use another Assets folder");
    commandLine.set_version_flag("--version", std::string("Brickhold ") + Application::Version());

    int exitCode = EXIT_FAILURE;
    try {
        commandLine.parse(argc, argv);
        UseFolders(options);
        Random::Seed(uint64_t(Clock::NowTicks()));
        Window::Open(isWindowed ? Window::Mode::Windowed : Window::Mode::AsGameAsks);
        AudioSource::OpenDevice();
        OpenFirstScene(options);
        RunFrames();
        exitCode = Application::ExitCode();
    } catch (const CLI::Success& request) {
        return commandLine.exit(request);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
    }
    Engine::Reset();
    AudioSource::CloseDevice();
    Window::Close();
    return exitCode;
}
