/*
 * Switches the lobby's my-hero screen between its model menu and its accessory menu. SetInit has
 * to come first, since it stores the sender and the hero that the menus and the way out use. The
 * two menu buttons only change currentMenu, and ChangeMenu then brings windows, mark, animation
 * and camera in line with it. Camera moves and the return to the lobby go through the
 * UIWorldManager.
 */
#include "ui/lobby/myhero/UIWorldMyHeroManager.h"

#include "actors/AHeroActor.h"
#include "data/LocalPlayer.h"
#include "engine/widgets/Button.h"
#include "ui/common/WidgetChores.h"
#include "ui/lobby/myhero/UIWorldAccManager.h"
#include "ui/lobby/myhero/UIWorldModelManager.h"

REGISTER_COMPONENT(UIWorldMyHeroManager)

void UIWorldMyHeroManager::SetInit(UIWorldManager& inEventSender, AHeroActor& inTarget) {
    eventsender = &inEventSender;
    target = &inTarget;
    modelManager->SetInit(*this, inTarget);
    accManager->SetInit(*this, inTarget);

    modelButton->onClick = [this] { OnModelButton(); };
    accButton->onClick = [this] { OnAccButton(); };
    lobbyButton->onClick = [this] { OnLobbyButton(); };
    root->SetLocalPosition(Vec3{0});
    root->Hide();
}

void UIWorldMyHeroManager::ShowMyHero() {
    BackKeyManager::Instance().PushPopup(this);
    root->Show();
    // Set and applied directly, because OnModelButton returns early when currentMenu is already
    // Model, as it is at the first opening, and would then show no window.
    currentMenu = MyHero::Model;
    ChangeMenu();
}

void UIWorldMyHeroManager::DisableMyHero() {
    BackKeyManager::Instance().RemovePopup(this);
    root->Hide();
}

// Goes back one step inside an open part editor, while the lobby button closes the editor whole
// and leaves.
void UIWorldMyHeroManager::BackKeyResponse() {
    if (modelManager->IsBuildOpen()) return modelManager->StepBackInBuild();
    OnLobbyButton();
}

void UIWorldMyHeroManager::ChangeCameraType(UIWorldManager::WorldType inType) {
    eventsender->CameraMove(inType);
}

void UIWorldMyHeroManager::OnModelButton() {
    if (currentMenu == MyHero::Model) return;
    currentMenu = MyHero::Model;
    ChangeMenu();
}

void UIWorldMyHeroManager::OnAccButton() {
    if (currentMenu == MyHero::Acc) return;
    currentMenu = MyHero::Acc;
    ChangeMenu();
}

void UIWorldMyHeroManager::OnLobbyButton() {
    // The part editor's own way out keeps the chosen model right
    if (modelManager->IsBuildOpen()) modelManager->CloseBuild();
    eventsender->OnWorldType(UIWorldManager::WorldType::Lobby);
    LocalPlayer::LocalData().SaveAccountData();
    if (SceneObject* weapon = target->weaponObject) weapon->Show();
}

void UIWorldMyHeroManager::ChangeMenu() {
    target->PlayAnim("Idle", WrapMode::Loop);
    // Both windows are closed first, so it doesn't matter which menu was open before.
    modelManager->DisableWindow();
    accManager->DisableWindow();

    const bool isAcc = currentMenu == MyHero::Acc;
    if (isAcc)
        accManager->ShowAcc();
    else
        modelManager->ShowModel();
    MoveMark(*selectMark, isAcc ? *accButton : *modelButton);
    ChangeCameraType(isAcc ? UIWorldManager::WorldType::Acc : UIWorldManager::WorldType::MyHero);
}
