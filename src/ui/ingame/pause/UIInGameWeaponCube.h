/*
 * Declares the cube picker and its slots, which refer to each other: the picker hands itself to
 * each slot it fills, and the slot calls back with its cube's ID. The picker adds the equipment
 * slot it was opened for and passes both on.
 */
#pragma once

#include "data/GameDefine.h"
#include "data/widgets/WidgetPool.h"
#include "engine/scene/Component.h"

class UIInGameWeaponCube;
class Button;
class Grid;
class ScrollView;
class UIInGameEquipWeaponCube;
class UIWeaponCubeInform;

/// One cube of the picker.
class UIInGameWeaponCubeSlot final : public Component {
public:
    void SetInit(UIInGameWeaponCube& inEventSender, int initemID);

private:
    Ref<Button> selectButton;
    Ref<UIWeaponCubeInform> cubeInform;
    Ref<SceneObject> equipMark;

    COMPONENT(UIInGameWeaponCubeSlot, Component, selectButton, cubeInform, equipMark)
};

/// Picks one of the run's cubes for a slot. The latest find comes first.
class UIInGameWeaponCube final : public Component {
public:
    void SetInit(UIInGameEquipWeaponCube& inEventsender);
    void ShowWeaponCubeWindow(GameDefine::WeaponCubeSlot inSelectSlot);
    void OnClickWeaponCubeSlot(int inItemID);

private:
    void CreateList();
    // Leaves the filled slots in place; they go back to the pool when the list is next built.
    void DeactiveWeaponCubeWindow() { root->Hide(); }

    Ref<SceneObject> root, slotPrefab, emptyMark;
    Ref<ScrollView> scrollView;
    Ref<Grid> grid;
    Ref<Button> closeButton;
    WidgetPool<UIInGameWeaponCubeSlot> slots;
    Ref<UIInGameEquipWeaponCube> eventsender;
    // Set at each opening, before the list is built, so a click is answered with the slot of that
    // opening.
    GameDefine::WeaponCubeSlot selectSlotIndex{};

    COMPONENT(UIInGameWeaponCube, Component, root, scrollView, grid, closeButton, slotPrefab, emptyMark)
};
