/*
 * Fills a weapon card either from a table row or from a WeaponData with its own numbers. Both
 * routes store the row in weaponTable and pack the numbers into Values, and SetInform then writes
 * the widgets. Name, icon, grade and type thus come from the row, and the statistics from Values.
 * Absent widgets are skipped.
 */
#include "ui/common/cards/UIWeaponInform.h"

#include "data/LocalPlayer.h"
#include "data/StaticFunction.h"
#include "data/records/WeaponData.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/common/WidgetChores.h"
#include "ui/common/cards/OptionalWidgets.h"

REGISTER_COMPONENT(UIWeaponInform)

namespace {

constexpr const char* gooddOptionColor = "B2FFFCFF";
constexpr const char* badOptionColor = "FFB7B2FF";
// Indexed by the weapon's grade. The at() in SetInform throws for a grade beyond these four, so a
// new grade needs a colour here.
constexpr std::array GradeColors{Color::Hex(0x9aa3b8), Color::Hex(0x4aa3ff), Color::Hex(0xb866ff),
                                 Color::Hex(0xffc23a)};

/// A factor as its distance from 100 %, with the collection's part of it in brackets.
void FillOption(Label* ioLabel, float inFactor, float inBonus) {
    if (!ioLabel) return;
    const float change = inFactor - 1;
    // A negative number brings its own sign, so only the plus is added: a factor of 1.157 gives
    // "+16%" and 0.9 gives "-10%". With a bonus of 0.05, the first becomes "+16%(+5%)".
    std::string text = (change < 0 ? "" : "+") + PercentText(change);
    if (inBonus > 0) text += fmt::format("(+{})", PercentText(inBonus));
    ioLabel->SetText(std::move(text));
    // A factor of exactly 1 counts as good and reads "+0%".
    ioLabel->color = StaticFunction::HexToColor(change < 0 ? badOptionColor : gooddOptionColor);
}

}  // namespace

void UIWeaponInform::SetWeaponInform(int inWeaponID) {
    SetWeaponInform(LocalPlayer::TableManager().weaponData[inWeaponID]);
}

void UIWeaponInform::SetWeaponInform(const TWeapon* inWeapon) {
    if (!inWeapon) return;
    weaponTable = inWeapon;
    // A table row supplies no collection bonuses or slot count, so those members keep the defaults
    // of Values.
    SetInform({.attackDamage = inWeapon->attackDamage,
               .criticalPer = inWeapon->criticalPer,
               .attackDamagePer = inWeapon->attackDamagePer,
               .attackSpeed = inWeapon->attackSpeed,
               .attackRange = inWeapon->attackRange});
}

void UIWeaponInform::SetWeaponInform(const WeaponData& inWeaponData) {
    // Without a row there is no name or icon to show, so the card stays as it is.
    if (!inWeaponData.weaponTable) return;
    weaponTable = inWeaponData.weaponTable;
    // The numbers come from the WeaponData and not from its row, as they can differ from the
    // table's.
    SetInform({.attackDamage = inWeaponData.attackDamage,
               .criticalPer = inWeaponData.criticalPer,
               .attackDamagePer = inWeaponData.AttackDamagePer(),
               .attackSpeed = inWeaponData.AttackSpeed(),
               .attackRange = inWeaponData.AttackRange(),
               .addAttackPer = inWeaponData.addAttackPer,
               .addAttackSpeed = inWeaponData.addAttackSpeed,
               .addAttackRange = inWeaponData.addAttackRange,
               .slotCount = inWeaponData.cubeSlotCount});
}

// Expects weaponTable to be set already, since it dereferences it without a check; both callers
// assign it just before.
void UIWeaponInform::SetInform(const Values& inValues) {
    FillSprite(weaponIcon, weaponTable->weaponImg);
    FillBuffIcon(weaponBuffIcon, weaponTable->buff);
    if (gradeFrame) gradeFrame->color = GradeColors.at(static_cast<size_t>(weaponTable->grade));
    FillLabel(weaponName, LocaleText(weaponTable->weaponName));
    FillLabel(weaponDesc, LocalPlayer::LocaleManager().TranslateText(weaponTable->weaponDesc));
    FillLabel(weaponType, StaticFunction::GetWeaponTypeName(weaponTable->weaponType));
    FillLabel(weaponAttackPower, fmt::format("+{}", inValues.attackDamage));
    // A dropped weapon can roll a critical chance below zero.
    FillLabel(weaponCriPer, fmt::format("{:+}%", RoundToInt(inValues.criticalPer * 100)));
    // These three are factors around 1, unlike the flat damage and the critical chance above, so
    // FillOption shows their distance from 1.
    FillOption(weaponAttackPowerPer, inValues.attackDamagePer, inValues.addAttackPer);
    FillOption(weaponAttackSpeed, inValues.attackSpeed, inValues.addAttackSpeed);
    FillOption(weaponAttackRange, inValues.attackRange, inValues.addAttackRange);
    FillLabel(weaponSlotCount, std::to_string(inValues.slotCount));
}
