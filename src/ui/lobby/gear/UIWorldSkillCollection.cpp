/*
 * Builds a scrolling list with one slot for each row of the skill collection table, showing finds
 * against the number needed. SetInit makes the list once; opening and closing it later only
 * toggles the root. The counts are read when a slot is set up, so a later change shows only after
 * another SetInform.
 */
#include "ui/lobby/gear/UIWorldSkillCollection.h"

#include <algorithm>

#include "data/LocalPlayer.h"
#include "data/StaticFunction.h"
#include "data/dialog/UIDialog.h"
#include "data/widgets/UICustomButton.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "ui/common/WidgetChores.h"
#include "ui/common/cards/UISkillInform.h"

REGISTER_COMPONENT(UIWorldSkillCollectionSlot)
REGISTER_COMPONENT(UIWorldSkillCollection)

namespace {

constexpr int IncompleteOrder = 1'000'000;  // puts an incomplete collection after every complete one

}  // namespace

int SkillCollection::FoundCount(const TSkillCollection& inRow) {
    const std::vector<int>& defaults = LocalPlayer::GamePlayInfo().defaultSkills;
    // A default skill returns its own maximum without a look at the account, so it reads as
    // complete even with no find recorded.
    if (std::ranges::find(defaults, inRow.skillID) != defaults.end()) return inRow.maxCount;
    const OrderedMap<int, int>& found = LocalPlayer::Account().skillCollections;
    return found.contains(inRow.skillID) ? found.at(inRow.skillID) : 0;
}

std::string SkillCollection::SlotName(const TSkillCollection& inRow) {
    const bool isComplete = FoundCount(inRow) >= inRow.maxCount;
    // Padding to nine digits makes text order match number order. Skill 205 gives "000000205" when
    // complete and "001000205" when not. This holds while skill ids stay below IncompleteOrder.
    return fmt::format("{:09}", inRow.skillID + (isComplete ? 0 : IncompleteOrder));
}

void UIWorldSkillCollectionSlot::SetInit(const TSkillCollection& inSkillCollection) {
    skillCollectionTable = &inSkillCollection;
    skillID = inSkillCollection.skillID;
    SetInform();
    slotButton->onStartPressEvent = [this] { OnStartPress(); };
    slotButton->onEndPressEvent = [this] { OnEndPress(); };
}

void UIWorldSkillCollectionSlot::SetInform() {
    skillInform->SetSkillInform(skillID);
    const int max = skillCollectionTable->maxCount;
    const int cur = SkillCollection::FoundCount(*skillCollectionTable);
    curCountLabel->SetText(std::to_string(cur));
    maxCountLabel->SetText(std::to_string(max));
    // Finds can pass the need, so the bar is capped: 7 of 5 gives 1.4 and shows as 1. A maximum of
    // 0 skips the division and counts as full.
    countProgress->fillAmount = max > 0 ? std::min(1.0f, static_cast<float>(cur) / static_cast<float>(max)) : 1;
    Object().name = SkillCollection::SlotName(*skillCollectionTable);
    getMark->SetActive(cur >= max);
}

void UIWorldSkillCollectionSlot::OnStartPress() {
    UIDialog::Instance().ShowSkillInform(skillID);
}

void UIWorldSkillCollectionSlot::OnEndPress() {
    UIDialog::Instance().EndSkillInform();
}

void UIWorldSkillCollection::SetInit() {
    collectionList = LocalPlayer::TableManager().skillCollectionData.GetAllTable();
    closeButton->onClick = [this] { OnClose(); };
    CreateList();
    ParkWindow(*root);
    // The template is not a row itself, so it is hidden once its copies are made.
    collectionPrefab->Hide();
}

void UIWorldSkillCollection::CreateList() {
    for (const TSkillCollection* row : collectionList) {
        SceneObject& slot = StaticFunction::AddChild(*collectionPrefab, grid->Object());
        slot.Show();
        slot.Get<UIWorldSkillCollectionSlot>()->SetInit(*row);
    }
    LayOutList(*grid, *scrollView);
}
