#include "actors/states/hero/ACLeaderStageClear.h"

#include "actors/combat/BulletTimer.h"
#include "data/dialog/UIDialog.h"
#include "data/services/SoundManager.h"
#include "stages/GameSceneManager.h"
#include "stages/theater/TheaterManager.h"
#include "ui/ingame/UIInGameManager.h"

REGISTER_COMPONENT(ACLeaderStageClear)

void ACLeaderStageClear::Enter() {
    GameSceneManager::Instance().bulletTimer->StartClearStageBulletTime();
    aiActor->PlayAnim("Win_Hero", WrapMode::Loop);
    aiActor->SetPlayAI(false);
    aiActor->isImmune = true;
    aiActor->StartRoutine(Cor_ClearDirection(aiActor->actorIdx));
}

Routine ACLeaderStageClear::Cor_ClearDirection(int64_t inHeroIdx) {
    UIDialog::Instance().SetDisableClick(true);
    SoundManager::Instance().StopBgm();
    co_await Seconds(0.5f);

    // The fight is over: what he called out in it goes as the view swings round to him, rather than stand over his
    // cheer, drawn out by the slow motion, as the clear is told.
    if (TheaterManager::IsInit()) TheaterManager::Instance().EndBubbleOf(inHeroIdx);
    GameSceneManager::Instance().SetWinCamera();
    SoundManager::Instance().PlaySound("GameClear", 0.5f);
    UIInGameManager::Instance().ShowClear();
    co_await Seconds(1);
    UIDialog::Instance().SetDisableClick(false);
}
