/*
 * Lays out the pause window's weapon tab, in which choosing a weapon and applying it are separate
 * steps. The tab holds one UID and one inform card for the equipped weapon and another pair for
 * the selected one, so the two stay distinct until the change is applied. The list is made of
 * slots from a pool, and a slot is given the tab itself in SetInit.
 */
#pragma once

#include <memory>

#include "data/widgets/WidgetPool.h"
#include "engine/scene/Component.h"

class UIInGameWeaponChange;
class AHeroActor;
class Button;
class Grid;
class ScrollView;
class UICustomButton;
class UIInGameEquipWeaponCube;
class UIInGamePause;
class UIWeaponInform;
class WeaponData;

/// One weapon of the list.
class UIInGameWeaponChangeSlot final : public Component {
public:
    void SetInit(UIInGameWeaponChange& inEventSender, const std::shared_ptr<WeaponData>& inWeaponData);
    void SetSelectMark(bool isActive) { selectMark->SetActive(isActive); }

    int64_t weaponUID = 0;

private:
    Ref<UICustomButton> selectButton;
    Ref<SceneObject> selectMark;
    Ref<UIWeaponInform> weaponInform;

    COMPONENT(UIInGameWeaponChangeSlot, Component, selectButton, selectMark, weaponInform)
};

/// The pause window's weapon tab: swaps the hero's weapon for another of the run.
class UIInGameWeaponChange final : public Component {
public:
    void SetInit(UIInGamePause& inEventSender, AHeroActor& inTarget);
    void ShowUI();
    // Hides the root and touches nothing else: the slots, the target and both UIDs keep their
    // values.
    void DeactiveUI() { root->Hide(); }
    void OnSelectWeapon(int64_t inWeaponUID);
    void OnChangeWeaponCube();

private:
    void CreateWeaponList();
    void OnApplyWeapon();

    Ref<SceneObject> root, weaponPrefab;
    Ref<ScrollView> scrollView;
    Ref<Grid> grid;
    Ref<UIWeaponInform> equipInform, selectInform;
    Ref<UIInGameEquipWeaponCube> equipWeaponCube;
    Ref<Button> applyButton;
    WidgetPool<UIInGameWeaponChangeSlot> slots;
    Ref<AHeroActor> target;
    Ref<UIInGamePause> eventSender;
    int64_t equipWeaponUID = 0;
    int64_t selectWeaponUID = 0;

    // The pool, the target, the sender and the two UIDs are not named here, since they are state
    // of the running tab.
    COMPONENT(UIInGameWeaponChange, Component, root, scrollView, grid, weaponPrefab, equipInform, selectInform,
              equipWeaponCube, applyButton)
};
