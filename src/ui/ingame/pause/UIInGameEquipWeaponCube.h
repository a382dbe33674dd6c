#pragma once

#include <vector>

#include "data/GameDefine.h"
#include "engine/scene/Component.h"

class UICustomButton;
class UIInGameWeaponChange;
class UIInGameWeaponCube;
class UIWeaponCubeInform;
class WeaponData;

/// The three cube slots of the equipped weapon, of which it may have fewer.
class UIInGameEquipWeaponCube final : public Component {
public:
    void SetInit(UIInGameWeaponChange& inEventSender);
    void SetInform(const WeaponData& inEquipWeapon);
    void OnSelectWeaponCube(GameDefine::WeaponCubeSlot inSlot, int inItemID);

private:
    void UpdateInform();

    Ref<UIInGameWeaponCube> weaponCube;
    // By slot
    std::vector<Ref<UICustomButton>> cubeItemButtons;
    std::vector<Ref<UIWeaponCubeInform>> cubeInforms;
    std::vector<Ref<SceneObject>> cubeDisableMarks;  // the weapon lacks the slot
    std::vector<Ref<SceneObject>> selectCubeMarks;   // the slot is empty
    Ref<UIInGameWeaponChange> eventSender;
    int maxCount = 0;

    COMPONENT(UIInGameEquipWeaponCube, Component, weaponCube, cubeItemButtons, cubeInforms, cubeDisableMarks,
              selectCubeMarks)
};
