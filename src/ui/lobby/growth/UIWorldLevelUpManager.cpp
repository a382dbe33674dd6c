#include "ui/lobby/growth/UIWorldLevelUpManager.h"

#include "engine/widgets/Button.h"
#include "ui/lobby/UIWorldManager.h"

REGISTER_COMPONENT(UIWorldLevelUpManager)

void UIWorldLevelUpManager::SetInit(UIWorldManager& inEventSender) {
    eventSender = &inEventSender;
    lobbyButton->onClick = [this] { OnLobbyBtn(); };
    root->SetLocalPosition(Vec3{0});
    root->Hide();
}

void UIWorldLevelUpManager::ShowBuildUpLevel() {
    BackKeyManager::Instance().PushPopup(this);
    root->Show();
}

void UIWorldLevelUpManager::DisAbleBuildUp() {
    BackKeyManager::Instance().RemovePopup(this);
    root->Hide();
}

void UIWorldLevelUpManager::OnLobbyBtn() {
    eventSender->OnWorldType(UIWorldManager::WorldType::Lobby);
}
