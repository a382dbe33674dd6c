/*
 * Turns the first entry into a group of monsters spawned one by one around the trigger.
 * BuildMonster has to come before that entry, since the routine reads the rates and stage table it
 * stores. Disarming in OnEnter keeps a second group from starting.
 */
#include "stages/dungeon/EnemyBuildTrigger.h"

#include "actors/AMonsterActor.h"
#include "data/helpers/ChanceFunctions.h"
#include "data/tables/TStage.h"
#include "engine/core/Random.h"
#include "stages/GameSceneManager.h"
#include "stages/StageBuilder.h"

REGISTER_COMPONENT(EnemyBuildTrigger)

namespace {

constexpr float SpawnInterval = 0.1f;

}  // namespace

int EnemyBuildTrigger::RollGroupSize(int inMonsterCount) {
    // A count of 8 draws between 6 and 10; max keeps a count of 0 at one monster.
    return std::max(1, Random::Range(RoundToInt(inMonsterCount * 0.75f), RoundToInt(inMonsterCount * 1.25f)));
}

void EnemyBuildTrigger::BuildMonster(const OrderedMap<int, int>& inMonsterRate) {
    monsterRateDic = inMonsterRate;
    stageTable = GameSceneManager::Instance().stageTable;
}

void EnemyBuildTrigger::OnEnter(Collider&) {
    SetArmed(false);
    StartRoutine(&EnemyBuildTrigger::Cor_MakeMonster);
}

Routine EnemyBuildTrigger::Cor_MakeMonster() {
    for (int left = RollGroupSize(stageTable->monsterCount); left > 0; --left) {
        MakeMonster();
        co_await Seconds(SpawnInterval);
    }
}

void EnemyBuildTrigger::MakeMonster() {
    const int unitID = StaticFunction::GetRateValueToKey(monsterRateDic);
    if (AMonsterActor* monster = StageBuilder::Instance().ScatterMonster(Object().Position(), unitID))
        monsterActors.push_back(monster);
}
