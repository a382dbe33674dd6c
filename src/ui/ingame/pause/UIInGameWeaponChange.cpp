/*
 * Lists the run's other weapons beside the equipped one and swaps the chosen one in. ShowUI reads
 * the hero's weapon, rebuilds the list and selects its first entry; OnApplyWeapon changes the hero
 * and calls ShowUI again. Cube changes arrive from the cube panel through OnChangeWeaponCube, and
 * both paths end by refreshing the pause window's stat sheet.
 */
#include "ui/ingame/pause/UIInGameWeaponChange.h"

#include "actors/AHeroActor.h"
#include "data/LocalPlayer.h"
#include "data/dialog/UIDialog.h"
#include "data/records/WeaponData.h"
#include "data/widgets/UICustomButton.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "ui/common/HeldCard.h"
#include "ui/common/WidgetChores.h"
#include "ui/common/cards/UIWeaponInform.h"
#include "ui/ingame/UIInGameAllyHud.h"
#include "ui/ingame/UIInGameManager.h"
#include "ui/ingame/pause/UIInGameEquipWeaponCube.h"
#include "ui/ingame/pause/UIInGamePause.h"

REGISTER_COMPONENT(UIInGameWeaponChangeSlot)
REGISTER_COMPONENT(UIInGameWeaponChange)

void UIInGameWeaponChangeSlot::SetInit(UIInGameWeaponChange& inEventSender,
                                       const std::shared_ptr<WeaponData>& inWeaponData) {
    weaponUID = inWeaponData->weaponUID;
    selectButton->onClickEvent = [this, tab = &inEventSender] { tab->OnSelectWeapon(weaponUID); };
    // The handler shares ownership of the weapon, so its data stays alive as long as the handler
    // does.
    ShowCardWhileHeld(*selectButton, [inWeaponData](UIDialog& ioDialog) { ioDialog.ShowWeaponInform(inWeaponData); });
    weaponInform->SetWeaponInform(*inWeaponData);
}

void UIInGameWeaponChange::SetInit(UIInGamePause& inEventSender, AHeroActor& inTarget) {
    eventSender = &inEventSender;
    target = &inTarget;
    applyButton->onClick = [this] { OnApplyWeapon(); };
    weaponPrefab->Hide();
    equipWeaponCube->SetInit(*this);
    ParkWindow(*root);
}

void UIInGameWeaponChange::ShowUI() {
    root->Show();
    const WeaponData& equipped = *target->unitData->weaponData;
    // Both start equal, so if the run has no other weapon, nothing counts as chosen and applying
    // does nothing.
    selectWeaponUID = equipWeaponUID = equipped.weaponUID;
    equipInform->SetWeaponInform(equipped);
    equipWeaponCube->SetInform(equipped);
    // Needs equipWeaponUID set above, by which the list leaves out the equipped weapon.
    CreateWeaponList();
    if (!slots.Active().empty()) OnSelectWeapon(slots.Active().front()->weaponUID);
}

void UIInGameWeaponChange::CreateWeaponList() {
    slots.ReturnAll();
    int place = 0;
    // The place advances only for weapons that are listed, so leaving one out makes no gap.
    for (const auto& [uid, weapon] : LocalPlayer::Run().weaponDatas)
        if (uid != equipWeaponUID) slots.Take(*weaponPrefab, grid->Object(), ++place).SetInit(*this, weapon);
    LayOutList(*grid, *scrollView);
}

void UIInGameWeaponChange::OnSelectWeapon(int64_t inWeaponUID) {
    selectWeaponUID = inWeaponUID;
    // The UID must belong to a weapon of the run, as at() throws otherwise.
    selectInform->SetWeaponInform(*LocalPlayer::Run().weaponDatas.at(selectWeaponUID));
    for (UIInGameWeaponChangeSlot* slot : slots.Active()) slot->SetSelectMark(slot->weaponUID == selectWeaponUID);
}

void UIInGameWeaponChange::OnApplyWeapon() {
    if (selectWeaponUID == equipWeaponUID) return;
    // Holds its own share of the weapon through the swap and the message.
    const std::shared_ptr<WeaponData> weapon = LocalPlayer::Run().weaponDatas.at(selectWeaponUID);
    LocalPlayer::Run().InitWeaponCube();
    target->unitData->weaponData = weapon;
    target->ChangeWeapon(weapon->weaponTable->id);
    UIInGameManager::Instance().allyHud->UpdateSkillHud();
    UIDialog::Instance().ShowWindowSlideMessage(
        InGameText("{0}으로 무기를 교체하였습니다.", LocaleText(weapon->weaponTable->weaponName)));
    // Runs after the hero has the new weapon: the old one joins the list, the new one leaves it,
    // and the cube slots follow the new weapon's count.
    ShowUI();
    eventSender->OnUpdateUnitInform();
}

void UIInGameWeaponChange::OnChangeWeaponCube() {
    LocalPlayer::Run().CheckWeaponCubeAbility();
    // The order matters: the cubes' abilities are checked first, then the stats are updated, and
    // the sheet, which only reads them, comes last.
    target->UpdateStat();
    eventSender->OnUpdateUnitInform();
}
