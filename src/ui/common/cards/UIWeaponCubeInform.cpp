/*
 * Fills a weapon cube's card from a table row, given directly or looked up by ID.
 */
#include "ui/common/cards/UIWeaponCubeInform.h"

#include "data/LocalPlayer.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/common/WidgetChores.h"

REGISTER_COMPONENT(UIWeaponCubeInform)

void UIWeaponCubeInform::SetWeaponCubeInform(int inWeaponCubeID) {
    SetWeaponCubeInform(LocalPlayer::TableManager().weaponCube[inWeaponCubeID]);
}

void UIWeaponCubeInform::SetWeaponCubeInform(const TWeaponCube* inWeaponCubeTable) {
    // Tested before the assignment, so a missing row leaves weaponCubeTable matching what the card
    // still shows.
    if (!inWeaponCubeTable) return;
    weaponCubeTable = inWeaponCubeTable;
    weaponCubeImg->SetSprite(weaponCubeTable->cubeImg);
    weaponCubeName->SetText(LocaleText(weaponCubeTable->cubeName));
    weaponCubeDesc->SetText(LocaleText(weaponCubeTable->cubeDesc));
}
