#pragma once

#include <memory>

#include "data/services/BackKeyManager.h"
#include "data/widgets/WidgetPool.h"
#include "engine/scene/Component.h"

class AHeroActor;
class Button;
class Grid;
class Label;
class ScrollView;
class Sprite;
class UICustomButton;
class UIWeaponInform;
class UIWorldDungeonScreen;
class UIWorldWeaponManager;
class WeaponData;

/// One default weapon that the hero may take into the next run.
class UIWorldWeaponSlot final : public Component {
public:
    void SetInit(UIWorldWeaponManager& inEventSender, const std::shared_ptr<WeaponData>& inWeaponData);
    void SetInform();
    void SetSelectMark(bool isActive);
    void OnSeletSlot();

    int64_t weaponUID = 0;

private:
    Ref<Sprite> itemImg;
    Ref<Label> weaponName;
    Ref<Button> slotButon;
    Ref<SceneObject> selectMark;
    std::shared_ptr<WeaponData> weaponData;
    Ref<UIWorldWeaponManager> eventSender;

    COMPONENT(UIWorldWeaponSlot, Component, itemImg, weaponName, slotButon, selectMark)
};

/// The dungeon screen's weapon view: the weapon for the next run, and the collection that the runs fill.
class UIWorldWeaponManager final : public Component, public IBackKeyPopUp {
public:
    /// Builds the lists once, from the account as it is now, and leaves the view hidden.
    void SetInit(UIWorldDungeonScreen& inEventSender, AHeroActor& inTarget);
    void ShowWeapon();
    void DisableWindow();
    void BackKeyResponse() override { OnDungeonBtn(); }
    void OnDungeonBtn();
    void OnSelectWeapon(int64_t inWeaponUID);
    void SelectWeaponMark(int64_t inWeaponUID);
    void SetWeaponInform();
    void OnModelDrag(Vec2 inDelta);

private:
    void CreateWeaponList();
    void DeactiveWeaponList() { slots.ReturnAll(); }
    void CreateWeaponRewardSlot();
    void CreateCollectionSlot();

    Ref<SceneObject> weaponRoot;
    Ref<ScrollView> scrollView;
    Ref<Grid> grid, collectionGrid;
    Ref<UIWeaponInform> selectWeaponInform;
    Ref<UICustomButton> modelDrag;
    Ref<Grid> rewardGrid_1, rewardGrid_2;  // the first six lines, then the rest
    Ref<SceneObject> rewardSlotPrefab;
    Ref<Button> dungeonButton;
    Ref<SceneObject> collectionSlotPrefab, weaponSlotPrefab;
    WidgetPool<UIWorldWeaponSlot> slots;  // the default weapons
    Ref<AHeroActor> target;
    Ref<UIWorldDungeonScreen> eventSender;

    COMPONENT(UIWorldWeaponManager, Component, weaponRoot, scrollView, grid, collectionGrid, selectWeaponInform,
              modelDrag, rewardGrid_1, rewardGrid_2, rewardSlotPrefab, dungeonButton, collectionSlotPrefab,
              weaponSlotPrefab)
};
