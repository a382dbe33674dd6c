/*
 * Reports a finished run and leads back to the lobby. Fill settles the last loot, copies the cube
 * counts and builds the cards; reportRoot, once shown, keeps it from running twice. Both buttons
 * call Fill themselves, because they can be pressed before the report has appeared. The reward
 * video pays the copied counts to the account, while the run itself is handed over by the lobby
 * button. SetInit hides the report and resets the flags for the next run.
 */
#include "ui/ingame/result/ResultWindow.h"

#include "data/LocalPlayer.h"
#include "data/dialog/UIDialog.h"
#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "ui/common/WidgetChores.h"
#include "ui/common/cards/UISkillInform.h"
#include "ui/common/cards/UIWeaponInform.h"
#include "ui/ingame/UIInGameManager.h"
#include "ui/ingame/result/UIIngameResult.h"

REGISTER_COMPONENT(ResultWindow)

std::string ResultWindow::PlayTimeText(int64_t inTicks) {
    const int64_t seconds = inTicks / Clock::TicksPerSecond;
    const std::pair<int64_t, const char*> parts[] = {
        {seconds / 3600 % 24, "시간"}, {seconds / 60 % 60, "분"}, {seconds % 60, "초"}};
    std::string text;
    // Zero parts are left out: 3605 seconds give hours 1 and seconds 5, with no minutes. A run of
    // less than one second gives an empty text.
    for (const auto& [count, unit] : parts)
        if (count != 0) text += fmt::format("{}{} ", count, TranslatedText(unit));
    if (!text.empty()) text.pop_back();
    return text;
}

void ResultWindow::SetInit(UIIngameResult& inEventsender) {
    eventsender = &inEventsender;
    lobbyButton->onClick = [this] { OnLobbyBtn(); };
    rewardAdsButton->onClick = [this] { OnRewardAdsBtn(); };
    // Brought back here because a report without cubes or a watched video takes the button out of
    // the row.
    SetShownInRow(rewardAdsButton->Object(), true);
    skillPrefab->Hide();
    weaponPrefab->Hide();
    reportRoot->Hide();
    ParkWindow(*root);
    isLeaving = false;
}

void ResultWindow::Fill() {
    if (reportRoot->IsActive()) return;
    reportRoot->Show();
    // Must come before the counts are read, or loot collected here would be missing from the
    // labels and from the bonus.
    SettleRun();

    const DungeonData& run = LocalPlayer::Run();
    silverCount = run.silverCubeCount;
    goldCount = run.goldCubeCount;
    silverCountLabel->SetText(CountText(silverCount));
    goldCountLabel->SetText(CountText(goldCount));
    // Works on the counts copied above, so it cannot move ahead of them.
    if (!HasCubesToDouble()) SetShownInRow(rewardAdsButton->Object(), false);
    playTimeLabel->SetText(PlayTimeText(run.gameEndTick()));
    SetInform(run);
    CreateSkill();
    CreateWeapon();
}

void ResultWindow::CreateSkill() {
    skillCards.ReturnAll();
    // Ends as the number of cards, so 0 after the loop means that no skill was found.
    int place = 0;
    for (const int skillID : LocalPlayer::Run().obtainSkillList)
        skillCards.Take(*skillPrefab, grid->Object(), ++place, 6).SetSkillInform(skillID);
    noSkillMark->SetActive(place == 0);
    LayOutList(*grid, *scrollView);
}

void ResultWindow::CreateWeapon() {
    weaponCards.ReturnAll();
    int place = 0;
    for (const int weaponID : LocalPlayer::Run().obtainWeaponLists)
        weaponCards.Take(*weaponPrefab, weaponGrid->Object(), place++).SetWeaponInform(weaponID);
    noWeaponMark->SetActive(place == 0);
    LayOutList(*weaponGrid, *weaponScrollView);
}

void ResultWindow::OnRewardAdsBtn() {
    if (isLeaving) return;
    // The counts are 0 until the report is filled, so an early press would otherwise find nothing
    // to double.
    Fill();
    if (!HasCubesToDouble()) return;  // a video that would grant nothing is not offered
    UIInGameManager::Instance().ShowADS([this] { EndADS(); });
}

void ResultWindow::EndADS() {
    UIDialog::Instance().ShowWindowSlideMessage("추가 보상을 획득 하였습니다");
    SetShownInRow(rewardAdsButton->Object(), false);
    // A count of 12 reads "12 + 12": the run's own cubes and the same number again.
    goldCountLabel->SetText(fmt::format("{0} + {0}", goldCount));
    silverCountLabel->SetText(fmt::format("{0} + {0}", silverCount));
    // Goes straight to the account and is saved at once; the run's counts stay as they are.
    LocalPlayer::Account().silverCubeCount += silverCount;
    LocalPlayer::Account().goldCubeCount += goldCount;
    LocalPlayer::LocalData().SaveAccountData();
}

void ResultWindow::OnLobbyBtn() {
    // A second press ends here, so the run is moved to the account once.
    if (std::exchange(isLeaving, true)) return;
    // Settles the loot before the run is handed over, even if the player leaves before the report
    // has appeared.
    Fill();
    LocalPlayer::Account().DungeonDataMoveToAccountData();
    eventsender->OnLobby();
}
