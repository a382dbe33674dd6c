/*
 * Turns the hero's stats into label text and moves the full list in and out of view. SetInit runs
 * at each opening of the pause window and returns to the short view; UpdateInform fills both views
 * at once, so switching between them needs no new figures.
 */
#include "ui/ingame/pause/UIInGameUnitInform.h"

#include "data/LocalPlayer.h"
#include "data/combat/UnitStat.h"
#include "engine/core/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/common/WidgetChores.h"

REGISTER_COMPONENT(UIInGameUnitInform)

void UIInGameUnitInform::SetInit() {
    OnSimpleInformBtn();
    detailInformButton->onClick = [this] { OnDetailInformBtn(); };
    simpleInformButton->onClick = [this] { OnSimpleInformBtn(); };
}

void UIInGameUnitInform::OnDetailInformBtn() {
    // Zero is the list's place in view.
    detailRoot->SetLocalPosition(Vec3{0});
}

void UIInGameUnitInform::OnSimpleInformBtn() {
    // The list is moved aside and not deactivated, so its labels can be filled while out of sight.
    constexpr Vec3 OffScreen{500, 0, 0};
    detailRoot->SetLocalPosition(OffScreen);
}

void UIInGameUnitInform::UpdateInform(const GameStruct::UnitStat& inStat) {
    // The share is a fraction and the cast drops decimals: 0.25 gives +25%, 0.129 gives +12%.
    const auto skillBonus = [](float inShare) { return fmt::format("+{}%", static_cast<int>(inShare * 100)); };
    attackLabel->SetText(std::to_string(inStat.AttackPower()));
    armorLabel->SetText(std::to_string(inStat.Armor()));
    criLabel->SetText(PercentText(inStat.CriRate()));
    criPowerLabel->SetText(PercentText(inStat.CriPower()));
    attackSpeed->SetText(Text::FromFloat(inStat.AttackSpeed()));
    moveSpeed->SetText(Text::FromFloat(inStat.MoveSpeed()));
    resistLabel->SetText(PercentText(inStat.ResistDebuff()));
    hpLabel->SetText(std::to_string(inStat.Hp()));
    steminaLabel->SetText(Text::FromFloat(inStat.MaxStemina()));
    steminaRevovery->SetText(Text::FromFloat(inStat.RecoveryStemina()));
    // This bonus comes from the run, not from the stats passed in.
    addBonusExpGoldLabel->SetText("+" + PercentText(LocalPlayer::Run().addAccBonusValue));
    redSkillLabel->SetText(skillBonus(inStat.redSkillDamagePer));
    blueSkillLabel->SetText(skillBonus(inStat.blueSkillDamagePer));

    // The short view copies the finished text, so these lines must follow the ones above or they
    // would show the previous figures.
    attackLabel_2->SetText(attackLabel->Text());
    armorLabel_2->SetText(armorLabel->Text());
    criLabel_2->SetText(criLabel->Text());
    attackSpeedLabel_2->SetText(attackSpeed->Text());
}
