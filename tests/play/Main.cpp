/*
 * Plays a script line by line against the game on a virtual clock and turns the outcome into an
 * exit code. The command line is read first, then the script's first line, which may name a scene
 * or a stage; folders, seed and clock are set before the driver and the first scene exist. A stage
 * start also prepares the player's run as the lobby would. Failures thrown on the way are reported
 * with the script line reached, and the engine is torn down on either path.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <set>

#include "app/Launch.h"
#include "data/LocalPlayer.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "tests/play/driver/PlayDriver.h"
#include "tests/play/driver/ScratchFolder.h"

namespace {

/// As the lobby's weapon view does: the hero takes that default weapon into the run.
void ChooseDefaultWeapon(int inWeaponID) {
    GamePlayInfo& play = LocalPlayer::GamePlayInfo();
    const auto chosen = std::ranges::find_if(
        play.defaultWeaponData, [&](const auto& inWeapon) { return inWeapon->weaponTable->id == inWeaponID; });
    if (chosen == play.defaultWeaponData.end()) throw std::runtime_error("there is no such default weapon");
    // The run gets the same weapon object that the default list holds, not a copy of it.
    play.unitData->weaponData = *chosen;
}

/// The dungeon that a run entered at this stage plays, as the run holds it had it come in at the dungeon's first stage
/// (which alone names it): the index of the start stage whose road leads there, else 0 for a stage of no dungeon.
int DungeonOfStage(int inStageID) {
    const auto& stages = LocalPlayer::TableManager().stageData;
    for (const TStage* start : stages.GetAllTable()) {
        // A stage index of 0 marks a row that starts no dungeon, so no road is followed from it.
        if (start->stageIndex == 0) continue;
        std::set<int> passed;
        // Follows the next-stage links until a row is missing or comes round again; the set of
        // passed ids ends a looping road. If a start with index 2 leads through rows 10, 11 and
        // 12, asking for 12 gives 2. Where roads share a stage, the first start in table order
        // wins.
        for (const TStage* stage = start; stage && passed.insert(stage->id).second;
             stage = stages.GetTable(stage->nextStageID))
            if (stage->id == inStageID) return start->stageIndex;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    constexpr int64_t StartTicks = 639'000'000'000'000'000;  // a day in 2025
    constexpr std::string_view SceneLine = "# scene: ", StageLine = "# stage: ";
    // The default data folder is temporary, so a run begins without earlier saves unless
    // --data-dir names another folder. Being declared first, it outlasts everything else in main.
    const ScratchFolder scratch;
    LaunchOptions options{.dataFolder = scratch.path};
    std::string script, shotsFolder = ".";
    uint64_t seed = 1;
    int stageID = 0, weaponID = 0;
    bool handsOver = false;

    CLI::App commandLine("Plays Brickhold from a script, on a virtual clock");
    commandLine.add_option("--seed", seed);
    commandLine.add_option("--data-dir", options.dataFolder);
    commandLine.add_option("--assets", options.assetsFolder);
    // The option handles are kept to tell later whether the option was given at all, which the
    // bound values alone would not show.
    const CLI::Option* sceneOption = commandLine.add_option("--scene", options.scene);
    const CLI::Option* stageOption =
        commandLine.add_option("--stage", stageID, "Start as a run entered at this stage row");
    commandLine.add_option("--weapon", weaponID, "With a stage: enter holding the default weapon of this row");
    commandLine.add_option("--shots", shotsFolder);
    commandLine.add_flag("--hand-over", handsOver,
                         "Play the script in a window, then go on in it with the window's own input in real time");
    commandLine.add_option("script", script, "A .play file, or - for standard input")->required();
    CLI11_PARSE(commandLine, argc, argv);

    std::ifstream file(script);
    std::istream& lines = script == "-" ? std::cin : file;
    std::string line;
    // Starts at 1 because the first line is read before the loop; a failure during setup is
    // reported against that line.
    int number = 1, exitCode = EXIT_SUCCESS;
    try {
        if (!std::getline(lines, line)) throw std::runtime_error("there is nothing to play");
        // The command line wins over the script's own header. The header line is still handed to
        // the driver afterwards like any other.
        if (line.starts_with(SceneLine) && !*sceneOption) options.scene = line.substr(SceneLine.size());
        if (line.starts_with(StageLine) && !*stageOption) stageID = std::stoi(line.substr(StageLine.size()));
        UseFolders(options);
        if (handsOver) {
            Window::Open(Window::Mode::Windowed);
            AudioSource::OpenDevice();
        }
        // Seed and clock are fixed before the driver and the scene are made, so that the same
        // script and seed start from the same state.
        Random::Seed(seed);
        Clock::SetVirtual(StartTicks);
        PlayDriver driver(shotsFolder, seed);
        if (weaponID != 0 && stageID == 0)
            throw std::runtime_error("a weapon is chosen only for a run started at a stage");
        if (stageID != 0) {
            // The player's data is set up first, as the stage lookup and the run below read from
            // it.
            LocalPlayer::Instance().StartRoutine(&LocalPlayer::Cor_InitGame);
            const TStage* stage = LocalPlayer::TableManager().stageData.GetTable(stageID);
            if (!stage) throw std::runtime_error("there is no such stage");
            // As the lobby's Enter starts a run: fresh health and stamina, and the worn accessories' bonus.
            GamePlayInfo& play = LocalPlayer::GamePlayInfo();
            play.currentHp = 0;
            play.currentStemina = 0;
            play.loadStageID = stageID;
            if (weaponID != 0) ChooseDefaultWeapon(weaponID);
            LocalPlayer::Run().DungeonStart();
            LocalPlayer::Run().SetAccBonusCount();
            LocalPlayer::Run().clearStageID = DungeonOfStage(stageID);
            // The stage's own map replaces any scene named by an option or a header.
            options.scene = stage->mapScene;
        }
        OpenFirstScene(options);
        // The line already read runs first. After that the count goes up before the driver gets
        // the new line: the second line is read, the number becomes 2, then it runs, so a failure
        // names the right line.
        for (driver.Run(line); std::getline(lines, line); driver.Run(line)) ++number;
        if (handsOver) PlayInRealTime();
    } catch (const std::exception& failure) {
        std::cerr << fmt::format("{}:{}: {}: {}\n", script, number, line, failure.what());
        exitCode = EXIT_FAILURE;
    }
    // Reached after success and failure alike. The engine lets go of its scene while the audio
    // device and the window are still open.
    Engine::Reset();
    if (handsOver) AudioSource::CloseDevice();
    Window::Close();
    return exitCode;
}
