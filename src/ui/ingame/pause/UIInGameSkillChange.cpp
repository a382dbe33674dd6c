/*
 * Edits a copy of the hero's equipped skills and writes it back only when applied. ShowUI takes
 * the copy and builds the list; EditSlot picks the slot to change, OnSelectSkill the skill for it,
 * and OnApplySkill commits the pair. The entries come from a pool and are marked by comparing
 * their skill IDs with that state.
 */
#include "ui/ingame/pause/UIInGameSkillChange.h"

#include "actors/AHeroActor.h"
#include "data/LocalPlayer.h"
#include "data/dialog/UIDialog.h"
#include "data/widgets/UICustomButton.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "ui/common/HeldCard.h"
#include "ui/common/WidgetChores.h"
#include "ui/common/cards/UISkillInform.h"
#include "ui/ingame/UIInGameAllyHud.h"
#include "ui/ingame/UIInGameManager.h"

REGISTER_COMPONENT(UIInGameSkillChangeSlot)
REGISTER_COMPONENT(UIInGameSkillChange)

void UIInGameSkillChangeSlot::SetInit(UIInGameSkillChange& inEventsender, int inSkillID) {
    skillID = inSkillID;
    skillInform->SetSkillInform(skillID);
    selectButton->onClickEvent = [this, tab = &inEventsender] { tab->OnSelectSkill(skillID); };
    ShowCardWhileHeld(*selectButton, [this](UIDialog& ioDialog) { ioDialog.ShowSkillInform(skillID); });
}

void UIInGameSkillChangeSlot::SetSlotIndex(int inSlotIndex) {
    // The index equals SkillSlotCount when the skill was not found among the slots, which hides
    // the label.
    slotIndex->Object().SetActive(inSlotIndex < UnitData::SkillSlotCount);
    slotIndex->SetText(InGameText("{0} 장착", inSlotIndex + 1));
}

void UIInGameSkillChange::SetInit(AHeroActor& inTarget) {
    target = &inTarget;
    applyButton->onClick = [this] { OnApplySkill(); };
    for (int slot = 0; slot < UnitData::SkillSlotCount; ++slot) {
        skillSlot.at(slot)->onClickEvent = [this, slot] {
            if (slot != currentSelectSlot) EditSlot(slot);
        };
        ShowCardWhileHeld(*skillSlot[slot], [this, slot](UIDialog& ioDialog) {
            // The ID is looked up when the card is asked for, so it follows later changes; an
            // empty slot shows no card.
            if (equipSkillIds.at(slot) != 0) ioDialog.ShowSkillInform(equipSkillIds[slot]);
        });
    }
    skillPrefab->Hide();
    ParkWindow(*root);
}

void UIInGameSkillChange::ShowUI() {
    root->Show();
    equipSkillIds = target->unitData->skillIDList;
    CreateSkillSlot();
    // The entries must exist by now, because EditSlot marks the one that matches the slot's skill.
    EditSlot(0);
    UpdateSkillSlotInform();
}

void UIInGameSkillChange::CreateSkillSlot() {
    entries.ReturnAll();
    int place = 0;
    for (const int skillID : LocalPlayer::Run().skillLists) {
        // Counts skipped items too, so each entry keeps its place in the run's list: 5, 0, 5, 7
        // gives skill 5 place 1 and skill 7 place 4.
        ++place;
        if (skillID != 0 && !FindEntry(entries, &UIInGameSkillChangeSlot::skillID, skillID))
            entries.Take(*skillPrefab, grid->Object(), place).SetInit(*this, skillID);
    }
    LayOutList(*grid, *scrollView);
}

void UIInGameSkillChange::EditSlot(int inSlotIndex) {
    currentSelectSlot = inSlotIndex;
    MoveMark(*selectSlotMark, *skillSlot[inSlotIndex]);
    // Starts from what the slot already holds, so a choice not applied to the previous slot is
    // dropped.
    curSelectSkillID = equipSkillIds.at(inSlotIndex);
    SetSelectMark();
}

void UIInGameSkillChange::SetSelectMark() {
    for (UIInGameSkillChangeSlot* entry : entries.Active()) entry->SetSelectMark(entry->skillID == curSelectSkillID);
}

void UIInGameSkillChange::UpdateSkillSlotInform() {
    // The position found is the slot index: with 12, 0, 7 equipped, skill 7 gets 2 and is labelled
    // 3, while skill 9 gets 3, past the last slot.
    for (UIInGameSkillChangeSlot* entry : entries.Active())
        entry->SetSlotIndex(static_cast<int>(std::ranges::find(equipSkillIds, entry->skillID) - equipSkillIds.begin()));
    for (int slot = 0; slot < UnitData::SkillSlotCount; ++slot) {
        const int skillID = equipSkillIds.at(slot);
        skillSlotInform.at(slot)->Object().SetActive(skillID != 0);
        if (skillID != 0) skillSlotInform[slot]->SetSkillInform(skillID);
    }
}

void UIInGameSkillChange::OnSelectSkill(int inSkillID) {
    // Stands before the equipped check, as the edited slot's own skill is both selected and
    // equipped and would otherwise bring up the refusal.
    if (inSkillID == curSelectSkillID) return;
    // Keeps one skill from filling two slots.
    if (std::ranges::count(equipSkillIds, inSkillID) > 0)
        return UIDialog::Instance().ShowWindowSlideMessage("장착중인 스킬은 선택할 수 없습니다");
    curSelectSkillID = inSkillID;
    SetSelectMark();
}

void UIInGameSkillChange::OnApplySkill() {
    UIDialog::Instance().ShowWindowSlideMessage("장착 스킬을 변경하였습니다");
    equipSkillIds.at(currentSelectSlot) = curSelectSkillID;
    // The hero's stored list and active skills are both changed before the HUD is told to update.
    target->unitData->skillIDList = equipSkillIds;
    target->unitSkill->ChangeActiveSkill(equipSkillIds);
    UIInGameManager::Instance().allyHud->UpdateSkillHud();
    UpdateSkillSlotInform();
}
