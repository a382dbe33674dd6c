/*
 * Shows one of three views, dungeon, skill or weapon, under a shared root, with a light to match.
 * SetInit links the views once and parks the root. ShowDungeon opens on the dungeon view; after
 * that the view buttons go through SwitchTo, which moves the camera, records currentMenu and has
 * ChangeMenu apply it.
 */
#include "ui/lobby/dungeon/UIWorldDungeonScreen.h"

#include "actors/AHeroActor.h"
#include "ui/common/WidgetChores.h"
#include "ui/lobby/UIWorldManager.h"
#include "ui/lobby/dungeon/UIWorldDungeonManager.h"
#include "ui/lobby/gear/UIWorldSkillManager.h"
#include "ui/lobby/gear/UIWorldWeaponManager.h"

REGISTER_COMPONENT(UIWorldDungeonScreen)

using WorldType = UIWorldManager::WorldType;

void UIWorldDungeonScreen::SetInit(UIWorldManager& inEventSender, AHeroActor& inTarget) {
    eventsender = &inEventSender;
    target = &inTarget;
    dungeonScreen->SetInit(*this);
    skillScreen->SetInit(*this, inTarget);
    weaponScreen->SetInit(*this, inTarget);
    if (characterLight) characterLight->Hide();
    ParkWindow(*root);
}

void UIWorldDungeonScreen::ShowDungeon() {
    BackKeyManager::Instance().PushPopup(this);
    root->Show();
    // Set directly, not through SwitchTo, which would return early if the dungeon view was the
    // last one used and leave it without a refresh.
    currentMenu = DungeonWindow::Dungeon;
    ChangeMenu();
}

void UIWorldDungeonScreen::DIsableDungeon() {
    BackKeyManager::Instance().RemovePopup(this);
    root->Hide();
}

void UIWorldDungeonScreen::BackKeyResponse() {
    if (!dungeonScreen->CloseGrowthInfo()) OnLobbyBtn();
}

// Closes all three views and both lights before it opens one, so it works from whatever state the
// screen was left in.
void UIWorldDungeonScreen::ChangeMenu() {
    if (dungeonLight) dungeonLight->Hide();
    if (characterLight) characterLight->Hide();
    dungeonScreen->DIsableDungeon();
    skillScreen->DisableWindow();
    weaponScreen->DisableWindow();
    switch (currentMenu) {
        case DungeonWindow::Weapon:
            weaponScreen->ShowWeapon();
            if (characterLight) characterLight->Show();
            break;
        case DungeonWindow::Skill:
            skillScreen->ShowSkillWIndow();
            if (characterLight) characterLight->Show();
            break;
        default:
            dungeonScreen->ShowDungeon();
            if (dungeonLight) dungeonLight->Show();
            break;
    }
}

void UIWorldDungeonScreen::SwitchTo(DungeonWindow inMenu) {
    if (currentMenu == inMenu) return;
    // Indexed by DungeonWindow, so the order must follow the enum: Skill is 1 and picks
    // WorldType::Skill. Max has no entry and must not be passed in.
    static constexpr WorldType Cameras[] = {WorldType::Dungeon, WorldType::Skill, WorldType::Weapon};
    eventsender->CameraMove(Cameras[static_cast<int>(inMenu)]);
    currentMenu = inMenu;
    ChangeMenu();
}

void UIWorldDungeonScreen::OnChangeDungeonBtn() {
    SwitchTo(DungeonWindow::Dungeon);
}

void UIWorldDungeonScreen::OnChangeSkillBtn() {
    SwitchTo(DungeonWindow::Skill);
}

void UIWorldDungeonScreen::OnChangeWeaponBtn() {
    SwitchTo(DungeonWindow::Weapon);
}

void UIWorldDungeonScreen::OnLobbyBtn() {
    eventsender->OnWorldType(WorldType::Lobby);
}
