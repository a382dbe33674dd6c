/*
 * Freezes game time while the pause window is open and switches between its three tabs. SetInit
 * hands the hero to the tabs and binds the buttons; ShowPauseWIndow then opens on the weapon tab,
 * and OnCloseBtn undoes the stop. Giving up runs from the lobby button or the back key through a
 * question to OnConfirmLobby.
 */
#include "ui/ingame/pause/UIInGamePause.h"

#include "actors/AHeroActor.h"
#include "data/LocalPlayer.h"
#include "data/dialog/UIDialog.h"
#include "data/services/BackKeyManager.h"
#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "stages/GameSceneManager.h"
#include "ui/common/WidgetChores.h"
#include "ui/ingame/RunningStage.h"
#include "ui/ingame/pause/UIInGameSkillChange.h"
#include "ui/ingame/pause/UIInGameUnitInform.h"
#include "ui/ingame/pause/UIInGameWeaponChange.h"
#include "ui/ingame/relics/UIInGameRelicItem.h"

REGISTER_COMPONENT(UIInGamePause)

void UIInGamePause::SetInit(AHeroActor& inTarget) {
    target = &inTarget;
    lobbyButton->Object().SetActive(StageKind() != GameDefine::StageType::Tutorial);
    weaponChange->SetInit(*this, inTarget);
    skillChange->SetInit(inTarget);
    relicItem->SetInit();

    const auto switchTo = [this](State inState) {
        return [this, inState] {
            // A tap on the open tab does nothing, or it would rebuild the tab and lose a choice
            // not yet applied.
            if (pauseState != inState) SetPauseState(inState);
        };
    };
    startButton->onClick = [this] { OnCloseBtn(); };
    lobbyButton->onClick = [this] { OnLobbyBtn(); };
    weaponButton->onClick = switchTo(State::Weapon);
    skillButton->onClick = switchTo(State::Skill);
    relicButton->onClick = switchTo(State::Relic);
    ParkWindow(*pauseRoot);
}

void UIInGamePause::ShowPauseWIndow() {
    // A second call while open would register the window for the back key twice.
    if (pauseRoot->IsActive()) return;
    BackKeyManager::Instance().PushPopup(this);
    unitInform->SetInit();
    pauseRoot->Show();
    // Called even if pauseState is already Weapon, since all tabs may be hidden; that is why the
    // check for the same tab sits in the buttons and not in SetPauseState.
    SetPauseState(State::Weapon);
    OnUpdateUnitInform();
    newMark->Hide();
    silverCountLabel->SetText(CountText(LocalPlayer::Run().silverCubeCount));
    goldCountLabel->SetText(CountText(LocalPlayer::Run().goldCubeCount));
    Time::SetScale(0);
}

void UIInGamePause::OnUpdateUnitInform() {
    unitInform->UpdateInform(target->unitStat);
}

void UIInGamePause::SetPauseState(State inState) {
    pauseState = inState;
    // Hiding all three first leaves just one tab visible, whichever was open before.
    weaponChange->DeactiveUI();
    skillChange->DeactiveUI();
    relicItem->DeactiveUI();
    switch (pauseState) {
        case State::Weapon: weaponChange->ShowUI(); return MoveMark(*selectMark, *weaponButton);
        case State::Skill: skillChange->ShowUI(); return MoveMark(*selectMark, *skillButton);
        case State::Relic: relicItem->ShowUI(); return MoveMark(*selectMark, *relicButton);
    }
}

void UIInGamePause::OnCloseBtn() {
    BackKeyManager::Instance().RemovePopup(this);
    pauseRoot->Hide();
    // Sets normal speed outright; a different scale from before the pause is not restored.
    Time::SetScale(1);
}

void UIInGamePause::BackKeyResponse() {
    if (!IsBackKeyLocked()) OnLobbyBtn();
}

void UIInGamePause::OnLobbyBtn() {
    // Covers the back key too, which gets here even though the tutorial hides the button.
    if (StageKind() == GameDefine::StageType::Tutorial) return;
    UIDialog::Instance().ShowOkCancelMessage("게임을 포기하고 마을로 이동하시겠습니까?", [this] { OnConfirmLobby(); });
}

void UIInGamePause::OnConfirmLobby() {
    // The hero is checked again on confirming, as the question may have been open for a while.
    if (target->IsDie()) return;
    // Closing first sets time going again before the scene changes or the hero dies.
    OnCloseBtn();
    // A craft stage is left directly; other stages end through the hero's death.
    if (StageKind() == GameDefine::StageType::Craft)
        GameSceneManager::Instance().LoadScene("World");
    else
        target->DieActor();
}
