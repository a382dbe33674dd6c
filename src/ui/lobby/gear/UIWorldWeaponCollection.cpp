/*
 * Fills the two kinds of slot in the weapon collection: grid cells with the times a weapon was
 * found, and line slots with a level and its bonus. Both read LocalPlayer afresh in UpdateInform,
 * so calling it again brings them up to date. A grid cell needs its weaponID set beforehand, and a
 * line slot gets its table row from SetInit.
 */
#include "ui/lobby/gear/UIWorldWeaponCollection.h"

#include "data/LocalPlayer.h"
#include "data/dialog/UIDialog.h"
#include "data/widgets/UICustomButton.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/common/WidgetChores.h"
#include "ui/common/cards/UIWeaponInform.h"
#include "ui/lobby/gear/UIWorldWeaponManager.h"

REGISTER_COMPONENT(UIWorldWeaponCollectionSlot)
REGISTER_COMPONENT(UIWorldWeaponCollectionRewardSlot)

namespace {

constexpr Color FoundColor = Color::Hex(0xffffff);
constexpr int LockedLineText = 951043;  // "도감의 줄을 완성하시면 무기 숙련도가 오릅니다"
constexpr Color HoldsLineBackColor = Color::Hex(0xffe65a);  // the fewest finds of a line below its top level

}  // namespace

// Index 7 is row 2, column 3 and gives 203; index 9 is row 2, column 5 and takes 602 from
// LastColumn. The index must stay within 0 to 24, as LastColumn has one entry for each of the five
// rows.
int WeaponCollection::GridWeaponID(int inIndex) {
    // The last column gathers the staffs and the rare axe
    constexpr int LastColumn[GridSize] = {601, 602, 603, 604, 106};
    const int row = inIndex / GridSize + 1;
    const int column = inIndex % GridSize + 1;
    return column == GridSize ? LastColumn[row - 1] : 100 * row + column;
}

std::string WeaponCollection::RewardImg(GameDefine::WeaponRewardType inRewardType) {
    using enum GameDefine::WeaponRewardType;
    // Both rewards of a weapon kind share one icon, so the line's name has to tell them apart.
    switch (inRewardType) {
        case SwordAttack:
        case SwordRange: return "Icon_SwordIcon2";
        case GreateSwordAttack:
        case GreateSwordAttackSpeed: return "Icon_SwordSquareIcon";
        case BowAttackRange:
        case BowAttackSpeed: return "Icon_BowAndArrowIcon";
        case TwoAxeAttackRange:
        case TwoAxeAttackSpeed: return "Icon_AxeIcon";
        case DaggerAttack:
        case DaggerAttackRange: return "Icon_SwordIcon_2";
        case StaffAttack:
        case StaffAttackRange: return "Icon_MagicStickIcon";
        default: return "";
    }
}

void UIWorldWeaponCollectionSlot::UpdateInform() {
    weaponInform->SetWeaponInform(weaponID);
    const OrderedMap<int, int>& found = LocalPlayer::Account().obtainWeapon;
    if (found.contains(weaponID)) {
        disableMark->Hide();
        obtainCountLabel->SetText(std::to_string(found.at(weaponID)));
        const auto& lowest = LocalPlayer::GamePlayInfo().rewardLowLevelWeaponIDs;
        // Chosen again on each update, so a found weapon that leaves the low list goes back to
        // white.
        obtainCountLabel->color = std::ranges::find(lowest, weaponID) != lowest.end() ? HoldsLineBackColor : FoundColor;
    } else {
        disableMark->Show();
        obtainCountLabel->SetText("0");
    }
    // Set on every update, as this slot has no separate setup step; a repeat just replaces the
    // handlers with equal ones.
    slotButton->onStartPressEvent = [this] { OnStartPressBtn(); };
    slotButton->onEndPressEvent = [this] { OnEndPressBtn(); };
}

void UIWorldWeaponCollectionSlot::OnStartPressBtn() {
    UIDialog::Instance().ShowWeaponInform(weaponID);
}

void UIWorldWeaponCollectionSlot::OnEndPressBtn() {
    UIDialog::Instance().EndWeaponInform();
}

void UIWorldWeaponCollectionRewardSlot::SetInit(UIWorldWeaponManager& inEventSender,
                                                const TWeaponCollection& inWeaponCollection) {
    eventSender = &inEventSender;
    slotButton->onClick = [this] { OnClickBtn(); };
    weaponCollection = &inWeaponCollection;
    UpdateInform();
}

void UIWorldWeaponCollectionRewardSlot::UpdateInform() {
    rewardImg->SetSprite(GetWeaponTypeImg());
    weaponNameLabel->SetText(LocalPlayer::LocaleManager().TranslateText(weaponCollection->rewardName));
    const int level = LocalPlayer::GamePlayInfo().weaponCollectionLevel[weaponCollection->rewardType];
    // Kept for OnClickBtn, so the click answers to the same state that the slot shows.
    isOpen = level > 0;
    disableMark->SetActive(!isOpen);
    if (!isOpen) {
        rewardValueLabel->SetText("+0%");
        levelLabel->SetText("LV.0");
        return;
    }
    // The reward value is a fraction per level: if it were 0.02, level 3 would give 0.06 and show
    // "+6%". Rounding keeps a float product just under a whole number from losing a percent.
    rewardValueLabel->SetText(
        fmt::format("+{}%", RoundToInt(static_cast<float>(level) * GameDefine::WeaponCollectRewardValue * 100)));
    levelLabel->SetText(fmt::format("LV.{}", level));
}

std::string UIWorldWeaponCollectionRewardSlot::GetWeaponTypeImg() const {
    return WeaponCollection::RewardImg(weaponCollection->rewardType);
}

void UIWorldWeaponCollectionRewardSlot::OnClickBtn() {
    // Only a closed line answers, with the hint on how to raise it; a click on an open one does
    // nothing.
    if (!isOpen) UIDialog::Instance().ShowSlideMessage(LockedLineText);
}
