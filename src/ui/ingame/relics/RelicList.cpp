/*
 * Builds a list of relics from the relic table and keeps one of them selected. CreateList makes
 * the slots and then selects the first through OnClickSlot, the same path that a click takes, so
 * the ID, the card and the select marks change together. An ID of 0 stands for no selection.
 */
#include "ui/ingame/relics/RelicList.h"

#include "data/LocalPlayer.h"
#include "data/widgets/UICustomButton.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "ui/common/WidgetChores.h"
#include "ui/common/cards/UIRelicInform.h"

REGISTER_COMPONENT(UIInGameRelicItemSlot)
REGISTER_COMPONENT(RelicList)

namespace {

// Puts the relics that the run lacks behind the owned ones. It holds as long as the table has no
// more than 1000 rows.
constexpr int UnownedPlaceShift = 1000;

bool IsOwned(const TRelic& inRelic) {
    // Ownership is kept by relic type, not by the ID that the slots and the selection use.
    return LocalPlayer::Run().relicItems[inRelic.relicType];
}

}  // namespace

void UIInGameRelicItemSlot::SetSlot(ItemCall inItemCallBack, const TRelic& inRelic) {
    relicID = inRelic.id;
    // The ID is read from the slot at the click, so the slot reports the relic it shows at that
    // time.
    slotButton->onClickEvent = [this, itemCallBack = std::move(inItemCallBack)] { itemCallBack(relicID); };
    itemImg->SetSprite(inRelic.itemImg);
    itemImg->color = Color::Hex(IsOwned(inRelic) ? 0xffffff : 0x000000);
    itemNameLabel->SetText(LocaleText(inRelic.itemName));
}

void RelicList::Park() {
    itemPrefab->Hide();
    ParkWindow(*root);
}

void RelicList::CreateList(bool inUnownedToo) {
    slots.ReturnAll();
    const std::vector<const TRelic*> relics = LocalPlayer::TableManager().relicData.GetAllTable();
    for (const bool owned : {true, false}) {
        int place = owned ? 0 : UnownedPlaceShift;
        for (const TRelic* relic : relics) {
            // Counts skipped relics too, so a place depends on the table row alone: the third row
            // gets 3 if owned and 1003 if not.
            ++place;
            if (IsOwned(*relic) == owned && (owned || inUnownedToo))
                slots.Take(*itemPrefab, grid->Object(), place).SetSlot([this](int inID) { OnClickSlot(inID); }, *relic);
        }
    }
    LayOutList(*grid, *scrollView);
    // Also replaces an old selection, which may name a relic that has just left the list.
    OnClickSlot(slots.Active().empty() ? 0 : slots.Active().front()->relicID);
}

void RelicList::OnClickSlot(int inRelicID) {
    currentSelectID = inRelicID;
    relicInform->Object().SetActive(currentSelectID != 0);
    if (currentSelectID != 0) relicInform->SetRelicInform(currentSelectID);
    for (UIInGameRelicItemSlot* slot : slots.Active()) slot->SetSelectMark(slot->relicID == currentSelectID);
}
