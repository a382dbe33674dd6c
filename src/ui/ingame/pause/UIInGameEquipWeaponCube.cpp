/*
 * Shows which cube sits in each slot of the equipped weapon and puts a chosen cube into the run.
 * SetInit binds the buttons, SetInform sets how many slots the weapon has, and a tap opens the
 * cube window, whose choice comes in through OnSelectWeaponCube.
 */
#include "ui/ingame/pause/UIInGameEquipWeaponCube.h"

#include "data/LocalPlayer.h"
#include "data/dialog/UIDialog.h"
#include "data/records/WeaponData.h"
#include "data/widgets/UICustomButton.h"
#include "ui/common/WidgetChores.h"
#include "ui/common/cards/UIWeaponCubeInform.h"
#include "ui/ingame/pause/UIInGameWeaponChange.h"
#include "ui/ingame/pause/UIInGameWeaponCube.h"

REGISTER_COMPONENT(UIInGameEquipWeaponCube)

void UIInGameEquipWeaponCube::SetInit(UIInGameWeaponChange& inEventSender) {
    eventSender = &inEventSender;
    for (int slot = 0; slot < GameDefine::MaxWeaponSlotCount; ++slot) {
        cubeItemButtons.at(slot)->onClickEvent = [this, slot] {
            // The count is read at the press, so the binding holds when another weapon brings more
            // or fewer slots.
            if (slot < maxCount) weaponCube->ShowWeaponCubeWindow(static_cast<GameDefine::WeaponCubeSlot>(slot));
        };
    }
    weaponCube->SetInit(*this);
}

void UIInGameEquipWeaponCube::SetInform(const WeaponData& inEquipWeapon) {
    maxCount = inEquipWeapon.cubeSlotCount;
    UpdateInform();
}

void UIInGameEquipWeaponCube::UpdateInform() {
    for (int slot = 0; slot < GameDefine::MaxWeaponSlotCount; ++slot) {
        const bool exists = slot < maxCount;
        // Slots that the weapon lacks count as 0, like empty ones, and the marks tell them apart:
        // with two slots, index 2 gets the disabled mark and no empty mark.
        const int cubeID = exists ? LocalPlayer::Run().equipWeaponCube[slot] : 0;
        cubeDisableMarks.at(slot)->SetActive(!exists);
        selectCubeMarks.at(slot)->SetActive(exists && cubeID == 0);
        cubeInforms.at(slot)->Object().SetActive(cubeID != 0);
        if (cubeID != 0) cubeInforms[slot]->SetWeaponCubeInform(cubeID);
    }
}

void UIInGameEquipWeaponCube::OnSelectWeaponCube(GameDefine::WeaponCubeSlot inSlot, int inItemID) {
    const int slot = static_cast<int>(inSlot);
    const TWeaponCube* cube = LocalPlayer::TableManager().weaponCube[inItemID];
    // A slot beyond the weapon's count or an ID without a table row leaves the run untouched.
    if (slot >= maxCount || !cube) return;

    LocalPlayer::Run().equipWeaponCube[inSlot] = inItemID;
    UIDialog::Instance().ShowWindowSlideMessage(
        InGameText("{0}번째 슬롯에 {1}을 장착했습니다.", slot + 1, LocaleText(cube->cubeName)));
    // Comes after the cube is stored, because this call renews the hero's stats and the stat
    // sheet.
    eventSender->OnChangeWeaponCube();
    UpdateInform();
}
