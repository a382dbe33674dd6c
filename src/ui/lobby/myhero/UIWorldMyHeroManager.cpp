#include "ui/lobby/myhero/UIWorldMyHeroManager.h"

#include "actors/AHeroActor.h"
#include "engine/widgets/Button.h"
#include "ui/lobby/UIWorldManager.h"

REGISTER_COMPONENT(UIWorldMyHeroManager)

void UIWorldMyHeroManager::SetInit(UIWorldManager& inEventSender, AHeroActor& inTarget) {
    eventSender = &inEventSender;
    target = &inTarget;
    lobbyButton->onClick = [this] { OnLobbyButton(); };
    root->SetLocalPosition(Vec3{0});
    root->Hide();
}

void UIWorldMyHeroManager::ShowMyHero() {
    BackKeyManager::Instance().PushPopup(this);
    root->Show();
}

void UIWorldMyHeroManager::DisableMyHero() {
    BackKeyManager::Instance().RemovePopup(this);
    root->Hide();
}

void UIWorldMyHeroManager::OnLobbyButton() {
    eventSender->OnWorldType(UIWorldManager::WorldType::Lobby);
}
