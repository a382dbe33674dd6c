/*
 * Opens and closes the seal stone's panel, and on breaking scatters one group of monsters, picked
 * from the stage table's curseMonsterDic, at the stone's place.
 */
#include "stages/objects/InGameMindStone.h"

#include "actors/AHeroActor.h"
#include "data/LocalPlayer.h"
#include "data/StaticFunction.h"
#include "data/services/SoundManager.h"
#include "stages/GameSceneManager.h"
#include "stages/StageBuilder.h"
#include "ui/ingame/UIInGameManager.h"

REGISTER_COMPONENT(InGameMindStone)

void InGameMindStone::OpenPanel() {
    UIInGameManager::Instance().OpenMindStone(this);
}

void InGameMindStone::OnExit(Collider&) {
    UIInGameManager::Instance().CloseMindStone();
}

void InGameMindStone::BreakStone() {
    StageStone::BreakStone();

    GameSceneManager& stage = GameSceneManager::Instance();
    const auto& cursed = stage.stageTable->curseMonsterDic.values_container();
    // Leaves before PickOne, as there is nothing to pick from. The stone is broken by then all the
    // same.
    if (cursed.empty()) {
        Log::Info("저주받은 몬스터가 존재하지 않습니다");
        return;
    }

    const auto [unitID, count] = StaticFunction::PickOne(cursed);
    Log::Info("The seal frees unit {} x{}", unitID, count);
    // The one entry picked gives both the unit and its number: a count of 3 scatters three of the
    // same unit, while InvalidID scatters none.
    for (int i = 0; i < count && unitID != GameDefine::InvalidID; ++i) {
        StageBuilder::Instance().ScatterMonster(Object().Position(), unitID, stage.heroActor.Get());
        stage.UpdateHitSound();
        SoundManager::Instance().PlaySound("Die_1", 1);
    }
}
