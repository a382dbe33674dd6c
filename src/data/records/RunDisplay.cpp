#include "data/records/RunDisplay.h"

#include "actors/AHeroActor.h"
#include "stages/GameSceneManager.h"
#include "ui/ingame/UIInGameManager.h"

void RunDisplay::UpdateWallet() {
    if (UIInGameManager::IsInit()) UIInGameManager::Instance().UpdateWallet();
}

void RunDisplay::UpdatePotion() {
    if (UIInGameManager::IsInit()) UIInGameManager::Instance().UpdatePotion();
}

void RunDisplay::ShowPassivePoint() {
    if (UIInGameManager::IsInit()) UIInGameManager::Instance().ShowPassivePoint();
}

void RunDisplay::UpdateHero() {
    if (GameSceneManager::IsInit())
        if (AHeroActor* hero = GameSceneManager::Instance().heroActor) hero->UpdateStat();
    if (UIInGameManager::IsInit()) UIInGameManager::Instance().UpdateHeroInform();
}
