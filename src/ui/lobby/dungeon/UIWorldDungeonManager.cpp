/*
 * Runs the dungeon screen: a carousel of stages, the hero's weapon and skills, and the entry into
 * a stage. SetInit builds the cards once, and ShowDungeon refreshes the view and returns to the
 * remembered stage. currentSelectStageID ties the parts together: the scroll view's onCenter
 * callback changes it, the arrows only scroll and leave the change to that callback, and
 * OnEnterBtn reads it. Entering takes the tickets, fills GamePlayInfo for the run and loads the
 * stage's scene after a short wait.
 */
#include "ui/lobby/dungeon/UIWorldDungeonManager.h"

#include <limits>

#include "actors/AHeroActor.h"
#include "data/LocalPlayer.h"
#include "data/dialog/UIDialog.h"
#include "data/services/SoundManager.h"
#include "data/widgets/UICustomButton.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "stages/GameSceneManager.h"
#include "stages/theater/TheaterManager.h"
#include "ui/common/WidgetChores.h"
#include "ui/common/cards/UIHeroGrowthInfo.h"
#include "ui/common/cards/UISkillInform.h"
#include "ui/common/cards/UIWeaponInform.h"
#include "ui/lobby/UIWorldManager.h"
#include "ui/lobby/dungeon/UIWorldDungeonScreen.h"
#include "ui/lobby/dungeon/UIWorldDungeonWalletWindow.h"
#include "ui/lobby/shop/UIWorldShop.h"

REGISTER_COMPONENT(UIWorldDungeonStageSlot)
REGISTER_COMPONENT(UIWorldDungeonManager)

namespace {

constexpr int TutorialStageID = 100001;
// Texts of the Localize table
constexpr int TooFewTicketsText = 950020;  // "입장권이 부족합니다"
constexpr int ClosedStageText = 950021;    // "이전 스테이지를 클리어 하셔야 입장 가능합니다"
constexpr int TutorialAgainText = 950022;  // "튜토리얼을 다시 하시겠습니까?"
constexpr float EntryWait = 1;
const std::string StagePreference = "StageID";

const UnitData& Hero() {
    return *LocalPlayer::GamePlayInfo().unitData;
}

bool IsOpen(int inStageID) {
    // Having an entry is what opens a stage; the value stored in it does not matter here.
    return LocalPlayer::Account().stageClearData.contains(inStageID);
}

}  // namespace

void UIWorldDungeonStageSlot::SetInit(UIWorldDungeonManager& inEventSender, const TStage& inStage) {
    // The slot keeps the address of the row, not a copy, so the table must outlive the slot.
    stageTable = &inStage;
    stageID = inStage.id;
    eventsender = &inEventSender;
    stageImg->SetSprite(inStage.stageImg);
    stageName->SetText(LocaleText(inStage.title));
    stageImg->color = Color::Hex(IsOpen(stageID) ? 0xffffff : 0x000000);
    if (lockMark) lockMark->SetActive(!IsOpen(stageID));
    stageLevel->SetText("LV." + std::to_string(inStage.needLevel));
}

void UIWorldDungeonManager::SetInit(UIWorldDungeonScreen& inEventSender) {
    eventsender = &inEventSender;
    dungeonWallet->SetInit();

    shopButton->onClick = [this] { OnShopBtn(); };
    lobbyButton->onClick = [this] { OnLobbyBtn(); };
    skillChangeBtn->onClick = [this] { OnSkillChangeBtn(); };
    weaponChangeBtn->onClick = [this] { OnWeaponChangeBtn(); };
    enterButton->onClick = [this] { OnEnterBtn(); };
    tutoButton->onClick = [this] { OnTutoBtn(); };
    stageUpButton->onClick = [this] { OnStageUpBtn(); };
    stageDownButton->onClick = [this] { OnStageDownBtn(); };

    weaponButton->onStartPressEvent = [this] { OnPressWeaponInform(); };
    weaponButton->onEndPressEvent = [this] { OnPressEndWeaponfirm(); };
    void (UIWorldDungeonManager::*const pressSkill[])() = {&UIWorldDungeonManager::OnPressSkillInform_1,
                                                           &UIWorldDungeonManager::OnPressSkillInform_2,
                                                           &UIWorldDungeonManager::OnPressSkillInform_3};
    // Bounded by both lists, so a layout with fewer buttons works, and a button beyond the third
    // gets no handler.
    for (size_t i = 0; i < skillButtons.size() && i < std::size(pressSkill); ++i) {
        // The method pointer is copied into the handler, because the pressSkill array is gone once
        // SetInit returns.
        skillButtons[i]->onStartPressEvent = [this, press = pressSkill[i]] { (this->*press)(); };
        skillButtons[i]->onEndPressEvent = [this] { OnPressEndSkillInform(); };
    }
    scrollView->onCenter = [this](SceneObject& inCentered) { OnCenterSceneView(inCentered); };

    // Cleared first, so that another SetInit does not list each stage twice.
    startStageList.clear();
    for (const TStage* stage : LocalPlayer::TableManager().stageData.GetAllTable())
        if (stage->stageIndex != 0) startStageList.push_back(stage);
    CreateStageSlot();

    ParkWindow(*dungeonRoot);
    slotPrefab->Object().Hide();
}

void UIWorldDungeonManager::CreateStageSlot() {
    DeactiveList();
    int order = 1;
    // Cards are taken in the order of startStageList, so the neighbouring index in GetStageIndex
    // is the neighbouring stage.
    for (const TStage* stage : startStageList)
        slots.Take(slotPrefab->Object(), grid->Object(), order++).SetInit(*this, *stage);
    LayOutList(*grid, *scrollView);
}

void UIWorldDungeonManager::ShowDungeon() {
    // The limits are set before CheckTheater, so that a bubble raised by the event already finds
    // them in place.
    TheaterManager::Instance().KeepBubblesBelow(barEdge);
    TheaterManager::Instance().KeepBubblesRightOf(panelEdge);
    TheaterManager::Instance().CheckTheater(GameDefine::TheaterEvent::DungeonEnter);
    dungeonRoot->Show();
    dungeonWallet->UpdateTicket();
    SetInform();
    scrollView->ResetPosition();
    heroGrowthInfo->SetInform();

    // A remembered stage that starts no dungeon on the carousel (an old save's 0) is passed over as if none were
    // remembered: the carousel would stay between two cards, and Enter and the arrows could not act on it.
    const bool isRemembered =
        Preferences::HasKey(StagePreference) &&
        FindEntry(slots, &UIWorldDungeonStageSlot::stageID, Preferences::GetInt(StagePreference)) != nullptr;
    // The replacement is written to the preferences, so the read below gets a stage that has a
    // card.
    if (!isRemembered && !startStageList.empty()) Preferences::SetInt(StagePreference, startStageList.front()->id);
    currentSelectStageID = Preferences::GetInt(StagePreference);
    // Called by hand, because the centering below reports a stage that is already selected, and
    // OnCenterSceneView returns early for it.
    UpdateEnterLook();
    OnCenterStage(currentSelectStageID);
}

void UIWorldDungeonManager::DIsableDungeon() {
    // The largest and the lowest float lift both limits. It is lowest() and not min(), which for a
    // float is the smallest positive value.
    TheaterManager::Instance().KeepBubblesBelow(std::numeric_limits<float>::max());
    TheaterManager::Instance().KeepBubblesRightOf(std::numeric_limits<float>::lowest());
    dungeonRoot->Hide();
}

bool UIWorldDungeonManager::CloseGrowthInfo() {
    // The result tells the caller whether there was an open panel to close.
    if (!dungeonRoot->IsShown() || !heroGrowthInfo->IsOpen()) return false;
    heroGrowthInfo->OnDisableRoot();
    return true;
}

void UIWorldDungeonManager::SetInform() {
    const UnitData& hero = Hero();
    weaponInform->SetWeaponInform(*hero.weaponData);
    // Stops at the shorter list: with two skills and three cards, the third card is left as it
    // was.
    for (size_t i = 0; i < skillInforms.size() && i < hero.skillIDList.size(); ++i)
        skillInforms[i]->SetSkillInform(hero.skillIDList[i]);
}

void UIWorldDungeonManager::OnCenterStage(int inStageID) {
    if (UIWorldDungeonStageSlot* slot = FindEntry(slots, &UIWorldDungeonStageSlot::stageID, inStageID))
        scrollView->CenterOn(slot->Object());
}

int UIWorldDungeonManager::GetStageIndex() const {
    const auto& active = slots.Active();
    // The index counts positions among the active cards, not stage ids; -1 means that the selected
    // stage has no card.
    for (size_t i = 0; i < active.size(); ++i)
        if (active[i] && active[i]->stageID == currentSelectStageID) return static_cast<int>(i);
    return -1;
}

void UIWorldDungeonManager::OnCenterSceneView(SceneObject& inCentered) {
    const UIWorldDungeonStageSlot* slot = inCentered.Get<UIWorldDungeonStageSlot>();
    if (!slot) return Log::Warning("스테이지 슬롯의 콤포넌트가 없습니다");
    // The scroll view may report the card that is already selected, as after ShowDungeon.
    // Returning here keeps the sound for real changes.
    if (slot->stageID == currentSelectStageID) return;
    currentSelectStageID = slot->stageID;
    UpdateEnterLook();
    SoundManager::Instance().PlaySound("UI/Select_1", 1);
}

void UIWorldDungeonManager::UpdateEnterLook() {
    // An id of 0 means that nothing is selected, so no lock is shown for it.
    if (enterLockMark) enterLockMark->SetActive(currentSelectStageID != 0 && !IsOpen(currentSelectStageID));
}

void UIWorldDungeonManager::OnStageUpBtn() {
    const int index = GetStageIndex();
    const auto& active = slots.Active();
    // The test for -1 is needed: -1 + 1 is 0, which would pass the range check and scroll to the
    // first card.
    if (index != -1 && index + 1 < static_cast<int>(active.size())) scrollView->CenterOn(active[index + 1]->Object());
}

void UIWorldDungeonManager::OnStageDownBtn() {
    const int index = GetStageIndex();
    // One test covers both the first card, 0, and no card, -1.
    if (index > 0) scrollView->CenterOn(slots.Active()[index - 1]->Object());
}

void UIWorldDungeonManager::OnEnterBtn() {
    AccountData& account = LocalPlayer::Account();
    if (currentSelectStageID == 0) return;
    // Tickets are checked before the lock, so a player short of tickets on a closed stage hears
    // about the tickets. Each refusal returns before anything is paid or changed.
    if (account.ticketCount < GameDefine::EnterTicketCount)
        return UIDialog::Instance().ShowSlideMessage(TooFewTicketsText);
    if (!IsOpen(currentSelectStageID)) return UIDialog::Instance().ShowSlideMessage(ClosedStageText);
    const TStage* stage = LocalPlayer::TableManager().stageData[currentSelectStageID];
    if (!stage) return;

    // At the cap the stamp may be long past, and AddDueTicket would then return a ticket soon
    // after it was spent. Regrowth therefore starts from now. This has to be tested before the
    // tickets are deducted below, as the count may then be under the cap.
    if (account.ticketCount >= GameDefine::maxTicketCount) account.lastUpTicketTimeTick = Clock::NowTicks();
    Preferences::SetInt(StagePreference, currentSelectStageID);
    // Blocks clicks during the wait, so that a second press cannot take the tickets again.
    UIDialog::Instance().SetDisableClick(true);

    GamePlayInfo& play = LocalPlayer::GamePlayInfo();
    play.currentHp = 0;
    play.currentStemina = 0;
    play.loadStageID = stage->id;
    play.dungeonData->DungeonStart();
    play.dungeonData->SetAccBonusCount();
    // The dive is optional: without a hero the entry goes on all the same.
    if (AHeroActor* hero = GameSceneManager::Instance().heroActor.Get())
        hero->PlayAnim("DiveInto_Hero", WrapMode::Once, 1, false);
    account.ticketCount -= GameDefine::EnterTicketCount;
    StartRoutine(&UIWorldDungeonManager::Cor_Wait, stage);
}

Routine UIWorldDungeonManager::Cor_Wait(const TStage* inStage) {
    // The stage is held by pointer across this wait, so its table row must stay loaded until the
    // scene is requested.
    co_await Seconds(EntryWait);
    GameSceneManager::Instance().LoadScene(inStage->mapScene);
}

void UIWorldDungeonManager::OnTutoBtn() {
    UIDialog::Instance().ShowOkCancelMessage(TutorialAgainText, [this] { OnConfirmTuto(); });
}

void UIWorldDungeonManager::OnConfirmTuto() {
    // The tutorial goes its own way in: it takes no ticket, asks for no open stage, leaves the
    // remembered stage alone and loads without the wait.
    const TStage* stage = LocalPlayer::TableManager().stageData[TutorialStageID];
    if (!stage) return;
    // The weapon's id is saved before the scene changes. With no weapon in hand the earlier id
    // stays.
    if (Hero().weaponData->weaponTable) LocalPlayer::Account().lastEquipWeaponID = Hero().weaponData->weaponTable->id;
    LocalPlayer::GamePlayInfo().loadStageID = stage->id;
    GameSceneManager::Instance().LoadScene(stage->mapScene);
}

void UIWorldDungeonManager::OnLobbyBtn() {
    eventsender->OnLobbyBtn();
}

void UIWorldDungeonManager::OnSkillChangeBtn() {
    eventsender->OnChangeSkillBtn();
}

void UIWorldDungeonManager::OnWeaponChangeBtn() {
    eventsender->OnChangeWeaponBtn();
}

void UIWorldDungeonManager::OnShopBtn() {
    UIWorldManager::Instance().worldShop->ShowShop(GameDefine::ShopType::Ticket, {});
}

void UIWorldDungeonManager::OnPressWeaponInform() {
    // Shown while the button is held: SetInit ties this to the start of a press and
    // OnPressEndWeaponfirm to its end. Without a weapon nothing opens.
    if (const TWeapon* weapon = Hero().weaponData->weaponTable) UIDialog::Instance().ShowWeaponInform(weapon->id);
}

void UIWorldDungeonManager::OnPressEndWeaponfirm() {
    UIDialog::Instance().EndWeaponInform();
}

void UIWorldDungeonManager::OnPressSkillInform(int inSlot) {
    // inSlot counts from 0 and follows the same skillIDList order as the cards filled by
    // SetInform.
    UIDialog::Instance().ShowSkillInform(Hero().skillIDList.at(inSlot));
}

void UIWorldDungeonManager::OnPressEndSkillInform() {
    UIDialog::Instance().EndSkillInform();
}
