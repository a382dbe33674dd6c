/*
 * Fills a relic card from a table row, given directly or looked up by ID.
 */
#include "ui/common/cards/UIRelicInform.h"

#include "data/LocalPlayer.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/common/WidgetChores.h"

REGISTER_COMPONENT(UIRelicInform)

void UIRelicInform::SetRelicInform(int inRelicID) {
    SetRelicInform(LocalPlayer::TableManager().relicData[inRelicID]);
}

void UIRelicInform::SetRelicInform(const TRelic* inRelicTable) {
    if (!inRelicTable) return;
    relicTable = inRelicTable;
    relicImg->SetSprite(relicTable->itemImg);
    // The name is stored as a text ID, but the description as text to be translated, hence the two
    // different helpers.
    relicTitle->SetText(LocaleText(relicTable->itemName));
    relicDesc->SetText(TranslatedText(relicTable->itemDesc));
}
