/*
 * Runs the level-up screen by wiring its buttons, opening hero growth and handing the other steps
 * to the story book, the lobby or the craft stage. SetInit prepares both child views before it
 * parks the window, and ShowBuildUpLevel and DisAbleBuildUp add and remove the back key entry as a
 * pair.
 */
#include "ui/lobby/growth/UIWorldLevelUpManager.h"

#include "data/LocalPlayer.h"
#include "engine/widgets/Button.h"
#include "stages/GameSceneManager.h"
#include "ui/common/WidgetChores.h"
#include "ui/lobby/UIWorldManager.h"
#include "ui/lobby/growth/UIWorldHeroGrowth.h"
#include "ui/lobby/growth/UIWorldStoryBook.h"

REGISTER_COMPONENT(UIWorldLevelUpManager)

void UIWorldLevelUpManager::SetInit(UIWorldManager& inEventSender) {
    eventSender = &inEventSender;
    storyBook->SetInit();
    heroGrowth->SetInit();
    storyBookButton->onClick = [this] { OnOpenStroyBook(); };
    lobbyButton->onClick = [this] { OnLobbyBtn(); };
    craftDungeonBtn->onClick = [this] { OnCraftDungeonBtn(); };
    ParkWindow(*root);
}

void UIWorldLevelUpManager::ShowBuildUpLevel() {
    BackKeyManager::Instance().PushPopup(this);
    root->Show();
    heroGrowth->ShowHeroGrowth();
}

void UIWorldLevelUpManager::DisAbleBuildUp() {
    BackKeyManager::Instance().RemovePopup(this);
    root->Hide();
}

void UIWorldLevelUpManager::BackKeyResponse() {
    // Closes one layer for each press, and the story book is asked first; CloseGrowthInfo returns
    // false when it had nothing to close.
    if (storyBook->IsOpen())
        storyBook->OnCloseBtn();
    else if (!heroGrowth->CloseGrowthInfo())
        OnLobbyBtn();
}

void UIWorldLevelUpManager::OnLobbyBtn() {
    eventSender->OnWorldType(UIWorldManager::WorldType::Lobby);
}

void UIWorldLevelUpManager::OnOpenStroyBook() {
    storyBook->ShowStoryBook();
}

void UIWorldLevelUpManager::OnCraftDungeonBtn() {
    LocalPlayer::Run().SetAccBonusCount();
    const TStage* stage = LocalPlayer::TableManager().stageData.GetTable(GameDefine::CraftStageID);
    // Without a table row the player stays here, with the run's HP, stamina and stage ID
    // untouched.
    if (!stage) return;
    GamePlayInfo& playInfo = LocalPlayer::GamePlayInfo();
    playInfo.currentHp = 0;
    playInfo.currentStemina = 0;
    // Set before the scene load is requested, so the stage choice is already in the shared play
    // info.
    playInfo.loadStageID = stage->id;
    GameSceneManager::Instance().LoadScene(stage->mapScene);
}
