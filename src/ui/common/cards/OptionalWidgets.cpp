/*
 * Fills widgets that may be null and skips the absent ones, so cards need no checks of their own.
 */
#include "ui/common/cards/OptionalWidgets.h"

#include "data/StaticFunction.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

void FillLabel(Label* ioLabel, std::string inText) {
    if (ioLabel) ioLabel->SetText(std::move(inText));
}

void FillSprite(Sprite* ioSprite, std::string inName) {
    if (ioSprite) ioSprite->SetSprite(std::move(inName));
}

void FillBuffIcon(Sprite* ioIcon, GameDefine::Buff inBuff) {
    if (!ioIcon) return;
    ioIcon->SetSprite(StaticFunction::GetBuffImgName(inBuff));
    // Set on each call, so an icon hidden for one entry shows again for the next.
    ioIcon->Object().SetActive(!ioIcon->SpriteName().empty());
}
