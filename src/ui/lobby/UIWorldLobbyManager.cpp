/*
 * Wires the lobby menu to the rest of the lobby. Three buttons pass a WorldType to the
 * UIWorldManager stored by SetInit, which closes this window and opens the chosen screen; the
 * fourth opens the options without a switch. The back key entry is pushed and removed together
 * with showing and hiding the window.
 */
#include "ui/lobby/UIWorldLobbyManager.h"

#include "data/dialog/UIDialog.h"
#include "engine/platform/Application.h"
#include "engine/widgets/Button.h"
#include "ui/common/WidgetChores.h"
#include "ui/lobby/UIWorldManager.h"
#include "ui/lobby/options/UIOptionManager.h"

REGISTER_COMPONENT(UIWorldLobbyManager)

using WorldType = UIWorldManager::WorldType;

namespace {
constexpr int QuitText = 950023;  // "게임을 종료하시겠습니까?"
}

void UIWorldLobbyManager::SetInit(UIWorldManager& inEventSender) {
    eventSender = &inEventSender;
    buildUpButton->onClick = [this] { OnBuildUpBtn(); };
    modelButton->onClick = [this] { OnModelBtn(); };
    dungeonButton->onClick = [this] { OnDungeonBtn(); };
    optionButton->onClick = [this] { OnOptionBtn(); };
    ParkWindow(*lobbyRoot);
}

void UIWorldLobbyManager::ShowLobby() {
    BackKeyManager::Instance().PushPopup(this);
    lobbyRoot->Show();
}

void UIWorldLobbyManager::DisableWindow() {
    // UIWorldManager calls this on every switch, even from another screen, so the removal must
    // cope with an entry that is already gone.
    BackKeyManager::Instance().RemovePopup(this);
    lobbyRoot->Hide();
}

void UIWorldLobbyManager::OnModelBtn() {
    eventSender->OnWorldType(WorldType::MyHero);
}

void UIWorldLobbyManager::OnDungeonBtn() {
    eventSender->OnWorldType(WorldType::Dungeon);
}

void UIWorldLobbyManager::OnBuildUpBtn() {
    eventSender->OnWorldType(WorldType::LevelUp);
}

void UIWorldLobbyManager::OnOptionBtn() {
    UIDialog::Instance().optionManager->ShowOption();
}

void UIWorldLobbyManager::BackKeyResponse() {
    // The game quits only from the dialog's callback, not from the key press itself.
    UIDialog::Instance().ShowOkCancelMessage(QuitText, [this] { OnQuitGame(); });
}

void UIWorldLobbyManager::OnQuitGame() {
    Application::Quit();
}
