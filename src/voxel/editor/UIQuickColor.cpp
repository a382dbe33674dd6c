/*
 * Keeps a short row of colour slots and passes a click on one through the row to the editor.
 * AddColor grows the row by cloning a hidden prefab until it is full, then reuses the last slot. A
 * click does not itself reorder the row.
 */
#include "voxel/editor/UIQuickColor.h"

#include "data/LocalPlayer.h"
#include "data/widgets/UICustomButton.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Sprite.h"
#include "voxel/editor/ModelBuildBase.h"

REGISTER_COMPONENT(UIQuickColorSlot)
REGISTER_COMPONENT(UIQuickColor)

void UIQuickColorSlot::SetInit(UIQuickColor& inRow, int inColorID) {
    eventSender = &inRow;
    colorID = inColorID;
    colorImg->color = LocalPlayer::TableManager().colorDic.at(inColorID).ToColor();
    colorButton->onClickEvent = [this] { OnSelectBtn(); };
}

void UIQuickColorSlot::OnSelectBtn() {
    eventSender->OnSelectColor(colorID);
}

void UIQuickColor::SetInit(ModelBuildBase& inEditor) {
    eventsender = &inEditor;
    quickColorSlotPrefab->Hide();
}

void UIQuickColor::AddColor(int inColorID) {
    const auto holdsColor = [inColorID](const UIQuickColorSlot* inSlot) { return inSlot->ColorID() == inColorID; };
    // A colour that is already in the row keeps its place; it does not move to the front.
    if (std::ranges::any_of(quickColorList, holdsColor)) return;

    if (std::ssize(quickColorList) < quickColorCount)
        quickColorList.push_back(quickColorSlotPrefab->Clone(&grid->Object()).Get<UIQuickColorSlot>());
    // Brings the last slot to the front, be it a new clone or, in a full row, the oldest colour.
    // With eight slots, the eighth is overwritten and the other seven move back by one.
    std::ranges::rotate(quickColorList, quickColorList.end() - 1);
    quickColorList.front()->Object().Show();
    quickColorList.front()->SetInit(*this, inColorID);

    int place = 0;
    // Zero padding makes the order of the names match the list: 0002 sorts before 0010.
    for (const UIQuickColorSlot* slot : quickColorList) slot->Object().name = fmt::format("{:04}", ++place);
    grid->Reposition();
}

void UIQuickColor::OnSelectColor(int inColorID) {
    eventsender->OnSelectColor(inColorID);
}
