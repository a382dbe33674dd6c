/*
 * Runs the window of passives and the random offer beside it, both fed from the current run's
 * data. Taking an offered passive raises its level, pays for it, refreshes the labels and the
 * hero, draws a new offer and shows the result for a moment. A confirmed reset goes through the
 * same refresh and also ends in a new offer. The labels hold copies, so UpdateInform has to follow
 * each change to levels, gold or points.
 */
#include "ui/ingame/passive/UIHeroPassiveManager.h"

#include "data/LocalPlayer.h"
#include "data/dialog/UIDialog.h"
#include "data/records/RunDisplay.h"
#include "data/services/BackKeyManager.h"
#include "data/services/SoundManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/common/WidgetChores.h"
#include "ui/ingame/RunningStage.h"
#include "ui/ingame/passive/PassiveStanding.h"
#include "ui/ingame/passive/UIHeroRandomPassiveSlot.h"
#include "ui/ingame/passive/UIPassiveInform.h"
#include "ui/ingame/passive/UIPassiveSlot.h"

REGISTER_COMPONENT(UIHeroPassiveManager)

void UIHeroPassiveManager::SetInit() {
    closeButton->onClick = [this] { DisablePassive(); };
    resetSkillBtn->onClick = [this] { OnResetBtn(); };
    for (UIPassiveSlot* slot : passiveSlots) slot->SetInit(*this);
    showResultAnim->Object().Hide();
    ParkWindow(*skillTreeRoot);
    UpdateResetCount();

    for (UIHeroRandomPassiveSlot* slot : randomPassiveSlot) slot->SetInit(*this);
    // Hidden first because ShowRandomPassive only ever shows the root: without an offer it has to
    // be hidden already.
    randomPassiveRoot->Hide();
    ShowRandomPassive();
}

void UIHeroPassiveManager::BackKeyResponse() {
    if (!IsBackKeyLocked()) DisablePassive();
}

void UIHeroPassiveManager::ShowPassive() {
    // Registered only when the window is closed, so that calling this while it is open does not
    // push it a second time.
    if (!skillTreeRoot->IsActive()) BackKeyManager::Instance().PushPopup(this);
    StopRoutine(&UIHeroPassiveManager::Cor_ShowPassiveResult);
    showResultAnim->Object().Hide();
    skillTreeRoot->Show();
    // The result is dereferenced unchecked, so passiveSlots must contain a slot for AttackPower.
    OnSelectSlot(*GetPassiveSlot(GameDefine::PassiveType::AttackPower));
    UpdateInform();
}

void UIHeroPassiveManager::DisablePassive() {
    BackKeyManager::Instance().RemovePopup(this);
    skillTreeRoot->Hide();
}

UIPassiveSlot* UIHeroPassiveManager::GetPassiveSlot(GameDefine::PassiveType inPassiveType) const {
    for (UIPassiveSlot* slot : passiveSlots)
        if (slot->passiveType == inPassiveType) return slot;
    return nullptr;
}

void UIHeroPassiveManager::OnSelectSlot(const UIPassiveSlot& inPassiveSlot) {
    curSelectSlot = inPassiveSlot.passiveType;
    passiveInform->UpdateInform(curSelectSlot);
    MoveMark(*selectMark, inPassiveSlot);
}

void UIHeroPassiveManager::UpdateInform() {
    DungeonData& run = LocalPlayer::Run();
    // Comes before the labels and slots are filled, since they show the points that it works out.
    run.UpdateSkillPoint();
    cubeCountLabel->SetText(std::to_string(run.goldCount));
    noramlPointCountLabel->SetText(std::to_string(run.remainPassivePoint));
    for (UIPassiveSlot* slot : passiveSlots) slot->UpdateInform();
    passiveInform->UpdateInform(curSelectSlot);
    UpdateRemainSkillPoint();
}

void UIHeroPassiveManager::UpdateRemainSkillPoint() {
    remainPassivePointLabel->SetText(fmt::format("P{}", LocalPlayer::Run().remainPassivePoint));
}

void UIHeroPassiveManager::UpdateResetCount() {
    resetCountLabel->SetText(InGameText("(리셋가능 : {0} )", LocalPlayer::Run().resetCount));
}

void UIHeroPassiveManager::ShowRandomPassive() {
    const auto& offer = LocalPlayer::Run().randomPassive;
    // Max in the first place stands for no offer. The slots are still filled below, so
    // randomPassiveSlot needs at least as many entries as the offer.
    if (offer.front() != GameDefine::PassiveType::Max) randomPassiveRoot->Show();
    for (size_t i = 0; i < offer.size(); ++i) randomPassiveSlot.at(i)->SetSlotInform(offer[i]);
    randomPassiveGrid->Reposition();
    MarkOfferPrices();
    UpdateRemainSkillPoint();
}

void UIHeroPassiveManager::MarkOfferPrices() {
    for (UIHeroRandomPassiveSlot* slot : randomPassiveSlot) slot->MarkNeedGold(tooDearColor);
}

void UIHeroPassiveManager::DrawNewOffer() {
    randomPassiveRoot->Hide();
    // With the old offer emptied and the root hidden, a draw that leaves the first place at Max
    // keeps the root hidden.
    LocalPlayer::Run().randomPassive.fill(GameDefine::PassiveType::Max);
    LocalPlayer::Run().SetRandomPassiveType();
    ShowRandomPassive();
}

void UIHeroPassiveManager::OnSelectRandomSlot(GameDefine::PassiveType inPassiveType) {
    DungeonData& run = LocalPlayer::Run();
    UIDialog& dialog = UIDialog::Instance();
    const PassiveStanding passive(inPassiveType);
    // Must be the first check: the prices below are looked up for level + 1, which has no meaning
    // at the maximum.
    if (passive.IsMaxLevel()) return dialog.ShowWindowSlideMessage("최대레벨이므로 더이상 강화를 하실 수 없습니다");
    if (run.goldCount < passive.NeedGold()) return dialog.ShowWindowSlideMessage("강화에 필요한 큐브가 부족합니다");
    if (run.remainPassivePoint < passive.NeedPoint())
        return dialog.ShowWindowSlideMessage("강화에 필요한 선택포인트가 부족합니다");

    ++run.heroPassive[inPassiveType];
    // The standing still holds the level from before the raise, so this is the price that was
    // checked above. Going from 3 to 4, the run now says 4 while passive.level stays 3, and
    // NeedGold reads the entry for 4.
    run.goldCount -= passive.NeedGold();
    UpdateInform();  // also takes the point
    RunDisplay::UpdateHero();
    SoundManager::Instance().PlaySound("LevelUp_2");
    DrawNewOffer();
    // Restarted, so that a second passive taken within the two seconds gets its full time instead
    // of being hidden by the first one's wait.
    RestartRoutine(&UIHeroPassiveManager::Cor_ShowPassiveResult, inPassiveType);
}

const SceneObject* UIHeroPassiveManager::PassiveTakenShown() const {
    // Null also when the shown object has no child named Body, so callers have to check.
    return showResultAnim && showResultAnim->Object().IsShown() ? showResultAnim->Object().Find("Body") : nullptr;
}

void UIHeroPassiveManager::PutAwayPassiveTaken() {
    // Stops the routine along with hiding its object, so that no hide is left pending.
    StopRoutine(&UIHeroPassiveManager::Cor_ShowPassiveResult);
    showResultAnim->Object().Hide();
}

Routine UIHeroPassiveManager::Cor_ShowPassiveResult(GameDefine::PassiveType inPassiveType) {
    constexpr float ShownTime = 2;
    // Built anew after the raise, so the level shown is the one just reached.
    const PassiveStanding passive(inPassiveType);
    passiveImg->SetSprite(passive.table.passiveImg);
    passiveName->SetText(LocaleText(passive.table.passiveName));
    passiveLevel->SetText(LevelText(passive.level));
    Reshow(showResultAnim->Object());
    co_await Seconds(ShownTime);
    showResultAnim->Object().Hide();
}

void UIHeroPassiveManager::OnResetBtn() {
    // The count is tested before the question is asked; OnConfirmReset does not test it again.
    if (LocalPlayer::Run().resetCount <= 0)
        UIDialog::Instance().ShowWindowSlideMessage("더이상 스킬 리셋을 할 수 없습니다.");
    else
        UIDialog::Instance().ShowOkCancelMessage("패시브 스킬을 리셋하시겠습니까?", [this] { OnConfirmReset(); });
}

void UIHeroPassiveManager::OnConfirmReset() {
    // The reset comes first, since the count, points and levels shown below are read from the run
    // afterwards.
    LocalPlayer::Run().ResetSkillPoint();
    UpdateResetCount();
    UpdateInform();
    RunDisplay::UpdateHero();
    UIDialog::Instance().ShowWindowSlideMessage("패시브 스킬을 리셋하였습니다");
    DrawNewOffer();
}
