/*
 * Fills one card of the offer from a passive's standing in the run and reports a tap on it to the
 * window. SetSlotInform stores the type that the click handler and MarkNeedGold read later, so it
 * has to come before any pricing.
 */
#include "ui/ingame/passive/UIHeroRandomPassiveSlot.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/common/WidgetChores.h"
#include "ui/ingame/passive/PassiveStanding.h"
#include "ui/ingame/passive/UIHeroPassiveManager.h"

REGISTER_COMPONENT(UIHeroRandomPassiveSlot)

void UIHeroRandomPassiveSlot::OnCreate() {
    payableColor = needGold->color;
}

void UIHeroRandomPassiveSlot::SetInit(UIHeroPassiveManager& inEventsender) {
    // The type is read at the press, so this one binding serves each later offer on the stage.
    slotButton->onClick = [this, window = &inEventsender] { window->OnSelectRandomSlot(passiveType); };
}

void UIHeroRandomPassiveSlot::SetSlotInform(GameDefine::PassiveType inPassiveType) {
    passiveType = inPassiveType;
    Object().SetActive(passiveType != GameDefine::PassiveType::Max);
    if (!Object().IsActive()) return;

    const PassiveStanding passive(passiveType);
    passiveName->SetText(LocaleText(passive.table.passiveName));
    passiveImg->SetSprite(passive.table.passiveImg);
    // Shows the level that taking the passive would reach: at level 3 the card reads LV.4.
    levelLabel->SetText(fmt::format("LV.{}", passive.level + 1));
    needGold->SetText(passive.IsMaxLevel() ? "" : std::to_string(passive.NeedGold()));
}

void UIHeroRandomPassiveSlot::MarkNeedGold(const Color& inTooDear) {
    if (passiveType == GameDefine::PassiveType::Max) return;
    const PassiveStanding passive(passiveType);
    // At the top level the label is blank and 0 is passed as the price.
    MarkPrice(*needGold, passive.IsMaxLevel() ? 0 : passive.NeedGold(), payableColor, inTooDear);
}
