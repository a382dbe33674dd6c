/*
 * Rebuilds the list at each opening, with unowned relics included.
 */
#include "ui/ingame/relics/UIInGameRelicItem.h"

REGISTER_COMPONENT(UIInGameRelicItem)

void UIInGameRelicItem::ShowUI() {
    root->Show();
    CreateList(true);
}
