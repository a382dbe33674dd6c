#include <benchmark/benchmark.h>

#include <chrono>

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
    bool HeroIsPlayable() {
        if (GameSceneManager::IsInit()) hero = GameSceneManager::Instance().heroActor;
        return hero && hero->aiController && hero->aiController->IsEnabled();
    }

    ScratchFolder dataFolder;
    OrderedMap<int, int> monsterRates;
    std::optional<FightBot> bot;
};

void PlayFrames(benchmark::State& ioState, int inMonsters, bool inDraw, bool inShadows) {
    if (inDraw && !Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    Arena arena(FightStageID, inShadows);
    arena.WaitForHero();
    for (int frame = 0; frame < FramesToSettle; ++frame) arena.Step(inMonsters, inDraw);
    arena.framesHurt = 0;
    for (auto _ : ioState) arena.Step(inMonsters, inDraw);
    ioState.counters["hurt"] = double(arena.framesHurt) / double(ioState.iterations());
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

}  // namespace
