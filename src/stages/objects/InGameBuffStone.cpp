/*
 * Ties the stone to its panel in the in-game interface: opening passes this stone along, leaving
 * closes the panel, and breaking adds its sounds to what the base does.
 */
#include "stages/objects/InGameBuffStone.h"

#include "data/services/SoundManager.h"
#include "stages/GameSceneManager.h"
#include "ui/ingame/UIInGameManager.h"

REGISTER_COMPONENT(InGameBuffStone)

void InGameBuffStone::OpenPanel() {
    UIInGameManager::Instance().OpenBuffStone(this);
}

void InGameBuffStone::OnExit(Collider&) {
    UIInGameManager::Instance().CloseBuffStone();
}

void InGameBuffStone::BreakStone() {
    StageStone::BreakStone();
    GameSceneManager::Instance().UpdateHitSound();
    SoundManager::Instance().PlaySound("ExpBuff", 1);
}
