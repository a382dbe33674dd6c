/*
 * Chooses which of the two result windows ends the run, and hides the battle display before it
 * opens. Both windows get this object in SetInit and call OnLobby on it once the run is moved to
 * the account.
 */
#include "ui/ingame/result/UIIngameResult.h"

#include "ui/ingame/UIInGameManager.h"
#include "ui/ingame/result/UIInGameResultFail.h"
#include "ui/ingame/result/UIInGameResultSuccess.h"

REGISTER_COMPONENT(UIIngameResult)

void UIIngameResult::SetInit() {
    failResult->SetInit(*this);
    successResult->SetInit(*this);
}

void UIIngameResult::OnLobby() {
    UIInGameManager::Instance().OnLobbyBtn();
}

void UIIngameResult::ShowClear() {
    UIInGameManager::Instance().ShowBattleHud(false);
    successResult->ShowSuccess();
}

void UIIngameResult::ShowFail() {
    UIInGameManager::Instance().ShowBattleHud(false);
    failResult->ShowFail();
}
