/*
 * Keeps an arena supplied with monsters for a hero who fights under his own AI controller.
 * SetInitStage reads the monster level before it starts the respawn routine, because the routine
 * waits on resapwnTime. Each summon draws a unit from monsterRate, takes the next spawn place in
 * turn and gives the monster the hp of the current level row.
 */
#include "stages/arena/GameSceneCraftManager.h"

#include "actors/AHeroActor.h"
#include "actors/AMonsterActor.h"
#include "actors/body/CraftActorRotation.h"
#include "actors/events/AnimEventController.h"
#include "data/LocalPlayer.h"
#include "data/StaticFunction.h"
#include "engine/core/Random.h"
#include "stages/StageBuilder.h"
#include "stages/theater/TheaterManager.h"
#include "ui/ingame/UIInGameManager.h"

REGISTER_COMPONENT(GameSceneCraftManager)

namespace {

constexpr int SummonSpread = 3;

void AngleTowardCamera(AAnimActor& ioActor) {
    ioActor.animController()->Object().Add<CraftActorRotation>().SetInit(&ioActor);
}

}  // namespace

void GameSceneCraftManager::SetInitStage() {
    SetHero();
    currentSpawnIndex = 0;
    FollowHero();
    ReadMonsterLevel();
    RestartRoutine(&GameSceneCraftManager::Cor_AutoMonsterRespawn);
    monsterRate = stageTable->monsterRateDatas.at(0);
    SetUI();
    PlayStageMusic();
    TheaterManager::Instance().CheckTheater(GameDefine::TheaterEvent::Craft);
}

void GameSceneCraftManager::SetHero() {
    CreateHero();
    heroActor->Object().SetPosition(heroStartPos->Position());
    heroActor->Object().SetRotation(heroStartPos->Rotation());
    heroActor->ChangeAIController("CraftHero");
    ShowUpHero();
    AngleTowardCamera(*heroActor);
}

void GameSceneCraftManager::ReadMonsterLevel() {
    // A saved level of 0 is read as 1, and one past MaxMonsterLevel as that maximum.
    const int level = std::clamp(LocalPlayer::Account().monsterLevel, 1, GameDefine::MaxMonsterLevel);
    monsterTable = LocalPlayer::TableManager().monsterLevelUpData[level];
    if (!monsterTable) throw DataError("the craft stage has no monster level " + std::to_string(level));
    resapwnTime = monsterTable->respawnTime;
}

Routine GameSceneCraftManager::Cor_AutoMonsterRespawn() {
    while (true) {
        // The time is read anew each round, so a level-up counts from the next wait on.
        co_await Seconds(resapwnTime);
        // With 10 active an eleventh still comes; with 11 the round passes.
        if (std::ssize(StageBuilder::Instance().activeAnemyActors) <= maxSpawnCount) OnCraftMonsterSummon();
    }
}

void GameSceneCraftManager::OnCraftMonsterSummon() {
    const int unitID = StaticFunction::GetRateValueToKey(monsterRate);
    Vec3 position = monsterSpawnPos.at(currentSpawnIndex)->Position();
    position.x += static_cast<float>(Random::Range(-SummonSpread, SummonSpread));
    // With three places the index runs 0, 1, 2, 0. The turn is used up even if no monster can be
    // made.
    currentSpawnIndex = (currentSpawnIndex + 1) % monsterSpawnPos.size();

    AMonsterActor* monster = StageBuilder::Instance().CreateMonsterActor(position, unitID);
    if (!monster) return;
    monster->CurrentHp() = monster->unitStat.totalHp = monsterTable->hp;
    monster->SetPlayAI(true);
    AngleTowardCamera(*monster);
}

// Monsters already out keep the hp they were given; the new row counts for later summons.
void GameSceneCraftManager::OnMonsterLevelUp() {
    ReadMonsterLevel();
    ingameUIManager->UpdateCraftInform();
}

void GameSceneCraftManager::OnHeroLevelUp() {
    heroActor->UpdateStat();
    ingameUIManager->UpdateHeroInform();
    ingameUIManager->UpdateCraftInform();
}
