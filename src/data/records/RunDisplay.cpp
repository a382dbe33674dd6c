/*
 * Passes changes of the run on to the hero and the battle screen, checking before each call that
 * the manager concerned exists, so callers need not know which scene is up.
 */
#include "data/records/RunDisplay.h"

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
    // The stats come first, so that the screen is refreshed after they are recomputed.
    if (GameSceneManager::IsInit()) GameSceneManager::Instance().UpdateHeroStat();
    if (UIInGameManager::IsInit()) UIInGameManager::Instance().UpdateHeroInform();
}
