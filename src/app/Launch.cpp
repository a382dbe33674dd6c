#include "app/Launch.h"

#include <chrono>
#include <thread>

#include "data/LocalPlayer.h"
#include "engine/Engine.h"
#include "engine/core/Resources.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "engine/scene/World.h"
#include "stages/arena/GameSceneBossManager.h"
#include "stages/arena/GameSceneCraftManager.h"
#include "stages/dungeon/GameSceneDungeonManager.h"
#include "stages/tutorial/GameSceneTutoManager.h"

void UseFolders(const LaunchOptions& inOptions) {
    Resources::SetFolders(inOptions.assetsFolder.empty() ? ASSETS_DIR : inOptions.assetsFolder, SOUND_DIR);
    Application::SetDataFolder(inOptions.dataFolder);
}

namespace {

constexpr int MostFramesPerPicture = 6;  // a machine slower than this slows the game down

/// A stage is played on the stage row that the game chose on the way in; opened on its own, it has none.
bool IsStageWithoutRow() {
    const bool isStage = World::Find<GameSceneDungeonManager>() || World::Find<GameSceneBossManager>() ||
                         World::Find<GameSceneCraftManager>() || World::Find<GameSceneTutoManager>();
    // Start-up makes the tables on the way into the first scene that needs them, so a stage opened first has none.
    return isStage &&
           (!LocalPlayer::IsReady() || !LocalPlayer::TableManager().stageData[LocalPlayer::GamePlayInfo().loadStageID]);
}

}  // namespace

void OpenFirstScene(const LaunchOptions& inOptions) {
    const std::vector<std::string> scenes = World::SceneNames();
    if (std::find(scenes.begin(), scenes.end(), inOptions.scene) == scenes.end())
        throw std::runtime_error("There is no scene called " + inOptions.scene + ".");
    World::LoadScene(inOptions.scene);
    World::FinishFrame();
    if (World::SceneName() != inOptions.scene) throw std::runtime_error("The scene " + inOptions.scene + " is broken.");
    if (IsStageWithoutRow())
        throw std::runtime_error("The scene " + inOptions.scene +
                                 " is a stage, which the game enters only with a run.");
}

void PlayInRealTime() {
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
