/*
 * Fills and runs the window that picks a weapon cube for one equipment slot. ShowWeaponCubeWindow
 * remembers the slot and rebuilds the list from the run; a click on a free cube passes slot and
 * cube to the equipment view and closes the window. A cube that is already equipped answers with a
 * message instead. SetInit has to come first, as it sets the receiver of the choice.
 */
#include "ui/ingame/pause/UIInGameWeaponCube.h"

#include "data/LocalPlayer.h"
#include "data/dialog/UIDialog.h"
#include "data/services/SoundManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "ui/common/WidgetChores.h"
#include "ui/common/cards/UIWeaponCubeInform.h"
#include "ui/ingame/pause/UIInGameEquipWeaponCube.h"

REGISTER_COMPONENT(UIInGameWeaponCubeSlot)
REGISTER_COMPONENT(UIInGameWeaponCube)

void UIInGameWeaponCubeSlot::SetInit(UIInGameWeaponCube& inEventSender, int initemID) {
    const bool isEquip = std::ranges::count(LocalPlayer::Run().equipWeaponCube, initemID) > 0;
    cubeInform->SetWeaponCubeInform(initemID);
    equipMark->SetActive(isEquip);
    // The equipped state is captured as it was when the list was built. Each opening builds the
    // list anew, so mark and click agree with the run at that moment.
    selectButton->onClick = [picker = &inEventSender, initemID, isEquip] {
        if (isEquip)
            UIDialog::Instance().ShowWindowSlideMessage("장착중인 큐브입니다");
        else
            picker->OnClickWeaponCubeSlot(initemID);
    };
}

void UIInGameWeaponCube::SetInit(UIInGameEquipWeaponCube& inEventsender) {
    eventsender = &inEventsender;
    closeButton->onClick = [this] { DeactiveWeaponCubeWindow(); };
    slotPrefab->Hide();
    DeactiveWeaponCubeWindow();
}

void UIInGameWeaponCube::ShowWeaponCubeWindow(GameDefine::WeaponCubeSlot inSelectSlot) {
    root->Show();
    selectSlotIndex = inSelectSlot;
    CreateList();
}

void UIInGameWeaponCube::CreateList() {
    const std::vector<int>& found = LocalPlayer::Run().obtainWeaponCube;
    slots.ReturnAll();
    // The run appends its finds, and a lower place stands further ahead, so places count down:
    // with three cubes the first found gets 3 and the latest gets 1.
    int place = static_cast<int>(found.size());
    for (const int cubeID : found) slots.Take(*slotPrefab, grid->Object(), place--, 4).SetInit(*this, cubeID);
    emptyMark->SetActive(found.empty());
    LayOutList(*grid, *scrollView);
}

void UIInGameWeaponCube::OnClickWeaponCubeSlot(int inItemID) {
    SoundManager::Instance().PlaySound("UI/Select_1");
    eventsender->OnSelectWeaponCube(selectSlotIndex, inItemID);
    DeactiveWeaponCubeWindow();
}
