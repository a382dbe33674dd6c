#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include "actors/AHeroActor.h"
#include "actors/AMonsterActor.h"
#include "app/Launch.h"
#include "data/LocalPlayer.h"
#include "data/helpers/ChanceFunctions.h"
#include "data/tables/TStage.h"
#include "engine/Engine.h"
#include "engine/animation/StateMachine.h"
#include "engine/core/Random.h"
#include "engine/platform/Window.h"
#include "stages/GameSceneManager.h"
#include "stages/StageBuilder.h"
#include "tests/play/driver/FightBot.h"
#include "tests/play/driver/ScratchFolder.h"

namespace {

constexpr int FightStageID = 4002;   // the last forge stage: the largest monsters and the most of them
constexpr int FramesToSettle = 180;  // so that the monsters' bodies are meshed and they have found the hero
constexpr int HeroLives = 1000;      // a hundred monsters can fell a hero within a frame
constexpr int FramesPerPicture = 4;  // in the runs one after another, which would take long drawn whole
constexpr int64_t StartTicks = 639'000'000'000'000'000;

/// A run entered at a stage, as the lobby enters one, with the hero played by the fight bot and kept alive.
class Arena {
public:
    Arena(int inStageID, bool inShadows) {
        UseFolders({.dataFolder = dataFolder.path});
        Engine::Reset();
        Random::Seed(1);
        Clock::SetVirtual(StartTicks);
        LocalPlayer::Instance().StartRoutine(&LocalPlayer::Cor_InitGame);
        LocalPlayer::Account().shadowType = inShadows ? AccountData::SoftShadows : AccountData::NoShadows;
        LocalPlayer::GamePlayInfo().loadStageID = inStageID;
        LocalPlayer::Run().DungeonStart();
        const TStage* stage = LocalPlayer::TableManager().stageData.GetTable(inStageID);
        if (!stage) throw std::runtime_error("there is no such stage");
        monsterRates = stage->monsterRateDatas.back();
        OpenFirstScene({.dataFolder = dataFolder.path, .scene = stage->mapScene});
    }
    ~Arena() { Engine::Reset(); }

    /// Steps until the hero is under the player's control.
    void WaitForHero() {
        for (int frame = 0; !HeroIsPlayable(); ++frame) {
            if (frame > 60 * 60) throw std::runtime_error("the hero never became playable");
            Engine::Step();
        }
        bot.emplace(*hero, FightBot::Style::Dodging);
    }

    /// Out through the stage's own way out, into the lobby, and from there into the stage again, as the dungeon
    /// screen enters it.
    void GoRound(int inStageID) {
        Leave("World");
        for (int frame = 0; frame < FramesToSettle; ++frame) Engine::Step(frame % FramesPerPicture == 0);
        LocalPlayer::GamePlayInfo().loadStageID = inStageID;
        LocalPlayer::Run().DungeonStart();
        Leave(LocalPlayer::TableManager().stageData.GetTable(inStageID)->mapScene);
        WaitForHero();
    }

    /// One frame of play, with as many monsters about the hero as asked.
    void Step(int inMonsters, bool inDraw) {
        int alive = 0;
        for (const auto& [index, monster] : StageBuilder::Instance().activeAnemyActors)
            alive += monster && !monster->IsDie();
        for (; alive < inMonsters; ++alive)
            StageBuilder::Instance().ScatterMonster(hero->Position(), StaticFunction::GetRateValueToKey(monsterRates));
        const int lives = hero->unitStat.Hp() * HeroLives;
        if (hero->CurrentHp() < lives) ++framesHurt;
        hero->CurrentHp() = lives;
        bot->Think();
        Engine::Step(inDraw);
    }

    Ref<AHeroActor> hero;
    int framesHurt = 0;  // in which a monster hurt the hero: they are fighting, not only standing about

private:
    static void Leave(const std::string& inSceneName) {
        GameSceneManager::Instance().LoadScene(inSceneName);
        for (const int loads = World::SceneLoadCount(); World::SceneLoadCount() == loads;) Engine::Step();
    }

    bool HeroIsPlayable() {
        if (GameSceneManager::IsInit()) hero = GameSceneManager::Instance().heroActor;
        return hero && hero->aiController && hero->aiController->IsEnabled();
    }

    ScratchFolder dataFolder;
    OrderedMap<int, int> monsterRates;
    std::optional<FightBot> bot;
};

/// Per frame, what each pass drew; and, in the last frame, how often the pixels were shaded.
class DrawnCounter {
public:
    void Add(const FrameCounts& inCounts) {
        const FrameCounts::Pass* passes[] = {&inCounts.shadows, &inCounts.scene, &inCounts.effects, &inCounts.screen};
        for (int i = 0; i < PassCount; ++i) triangles[i] += passes[i]->triangles, drawCalls[i] += passes[i]->drawCalls;
        handOvers += inCounts.handOvers;
        ++frames;
    }

    void Report(benchmark::State& ioState) const {
        static constexpr const char* names[PassCount] = {"shadow", "scene", "effects", "screen"};
        for (int i = 0; i < PassCount; ++i) {
            ioState.counters[fmt::format("{}Tris", names[i])] = double(triangles[i]) / frames;
            ioState.counters[fmt::format("{}Calls", names[i])] = double(drawCalls[i]) / frames;
        }
        ioState.counters["handOvers"] = double(handOvers) / frames;
        const FrameCover cover = Window::CountCover();
        ioState.counters["shaded/px"] = cover.Mean();
        ioState.counters["twice%"] = 100 * cover.ShareAtLeast(2);
    }

private:
    static constexpr int PassCount = 4;
    int64_t triangles[PassCount] = {}, drawCalls[PassCount] = {}, handOvers = 0;
    int frames = 0;
};

/// Milliseconds of processor time that all threads of the process have used, the graphics driver's among them.
double ProcessMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

void PlayFrames(benchmark::State& ioState, int inMonsters, bool inDraw, bool inShadows) {
    if (inDraw && !Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    Arena arena(FightStageID, inShadows);
    arena.WaitForHero();
    for (int frame = 0; frame < FramesToSettle; ++frame) arena.Step(inMonsters, inDraw);
    arena.framesHurt = 0;
    DrawnCounter drawn;
    const double startMilliseconds = ProcessMilliseconds();
    for (auto _ : ioState) {
        arena.Step(inMonsters, inDraw);
        if (inDraw) drawn.Add(Window::Counts());
    }
    // Unlike the time of the benchmark's own thread, this counts the driver's threads too, and hardly depends on load.
    ioState.counters["allCpuMs"] = (ProcessMilliseconds() - startMilliseconds) / double(ioState.iterations());
    ioState.counters["hurt"] = double(arena.framesHurt) / double(ioState.iterations());
    if (!inDraw) return;
    drawn.Report(ioState);
    // The last frame, as this machine shows it and as a graphics card would.
    if (const char* folder = std::getenv("BENCH_SHOTS")) {
        const std::string name = std::string(folder) + (inShadows ? "/FrameFightShadows" : "/FrameFight");
        Window::SavePicture(name + ".png", true);
        Window::SavePicture(name + "-smoothed.png");
    }
}

/// A whole frame at 1280 x 720: the hero and 12 monsters fighting in a generated room, effects and the battle screen.
void FrameFight(benchmark::State& ioState) {
    PlayFrames(ioState, 12, true, false);
}
BENCHMARK(FrameFight)->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(5)->ReportAggregatesOnly();

void FrameFightShadows(benchmark::State& ioState) {
    PlayFrames(ioState, 12, true, true);
}
BENCHMARK(FrameFightShadows)->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(5)->ReportAggregatesOnly();

/// One frame without drawing, that many monsters chasing and attacking the hero.
void Step(benchmark::State& ioState) {
    PlayFrames(ioState, int(ioState.range(0)), false, false);
}
BENCHMARK(Step)
    ->Arg(25)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

/// From the end of the previous stage's fade to the set-up of the largest stage: the scene, its rooms and their
/// dressing, the navigation mesh, the hero, the monsters' spawn points, the chests, traps and stones.
void LoadStage(benchmark::State& ioState) {
    using Steady = std::chrono::steady_clock;
    Arena arena(FightStageID, false);
    arena.WaitForHero();
    const std::string sceneName = World::SceneName();
    for (auto _ : ioState) {
        GameSceneManager::Instance().LoadScene(sceneName);
        // The frame that loads the scene counts whole; its first part is the last frame of the faded stage.
        auto start = Steady::now();
        for (const int loads = World::SceneLoadCount(); World::SceneLoadCount() == loads; Engine::Step())
            start = Steady::now();
        while (!(GameSceneManager::IsInit() && GameSceneManager::Instance().heroActor)) Engine::Step();
        ioState.SetIterationTime(std::chrono::duration<double>(Steady::now() - start).count());
        arena.WaitForHero();
    }
}
BENCHMARK(LoadStage)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5)
    ->Repetitions(3)
    ->ReportAggregatesOnly();

size_t ResidentBytes() {
    std::ifstream pages("/proc/self/statm");
    size_t size = 0, resident = 0;
    pages >> size >> resident;
    return resident * size_t(sysconf(_SC_PAGESIZE));
}

/// Forty runs in one process, each from the lobby into the largest stage and a fight drawn with shadows: how much
/// the resident memory and the live objects grow from the tenth to the fortieth.
void RunAfterRun(benchmark::State& ioState) {
    constexpr int FirstCounted = 10, LastCounted = 40, FightFrames = 240;
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    Arena arena(FightStageID, true);
    arena.WaitForHero();
    size_t firstBytes = 0, firstObjects = 0;
    for (auto _ : ioState) {
        for (int run = 1; run <= LastCounted; ++run) {
            Random::Seed(1);  // the same dungeon and the same fight every time: what grows is kept, not new
            arena.GoRound(FightStageID);
            for (int frame = 0; frame < FightFrames; ++frame) arena.Step(12, frame % FramesPerPicture == 0);
            if (run == FirstCounted)
                std::tie(firstBytes, firstObjects) = std::pair(ResidentBytes(), World::ObjectCount());
        }
    }
    const auto growth = [](size_t inFirst, size_t inLast) { return 100.0 * (double(inLast) / double(inFirst) - 1); };
    ioState.counters["MiB10"] = double(firstBytes) / (1 << 20);
    ioState.counters["MiB40"] = double(ResidentBytes()) / (1 << 20);
    ioState.counters["memory%"] = growth(firstBytes, ResidentBytes());
    ioState.counters["objects10"] = double(firstObjects);
    ioState.counters["objects40"] = double(World::ObjectCount());
    ioState.counters["objects%"] = growth(firstObjects, World::ObjectCount());
}
BENCHMARK(RunAfterRun)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
