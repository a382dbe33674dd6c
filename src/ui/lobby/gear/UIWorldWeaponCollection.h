#pragma once

#include <string>

#include "data/GameDefine.h"
#include "engine/scene/Component.h"

class Button;
class Label;
class Sprite;
class UICustomButton;
class UIWeaponInform;
class UIWorldWeaponManager;
struct TWeaponCollection;

namespace WeaponCollection {

inline constexpr int GridSize = 5;  // weapons a row, and rows

/// The weapon at place `inIndex` of the grid, row by row: 100 x row + column, but for the last column.
int GridWeaponID(int inIndex);
/// The icon of a line's weapon kind; none for a kind without one.
std::string RewardImg(GameDefine::WeaponRewardType inRewardType);

}  // namespace WeaponCollection

/// One weapon of the collection grid, with the times it has been found.
class UIWorldWeaponCollectionSlot final : public Component {
public:
    void UpdateInform();
    void OnStartPressBtn();
    void OnEndPressBtn();

    int weaponID = 0;

private:
    Ref<UIWeaponInform> weaponInform;
    Ref<UICustomButton> slotButton;
    Ref<Label> obtainCountLabel;
    Ref<SceneObject> disableMark;  // over a weapon never found

    COMPONENT(UIWorldWeaponCollectionSlot, Component, weaponInform, slotButton, obtainCountLabel, disableMark)
};

/// One line of the collection: its level is the fewest finds among its weapons.
class UIWorldWeaponCollectionRewardSlot final : public Component {
public:
    void SetInit(UIWorldWeaponManager& inEventSender, const TWeaponCollection& inWeaponCollection);
    void UpdateInform();
    std::string GetWeaponTypeImg() const;
    void OnClickBtn();

    bool isOpen = false;

private:
    Ref<Button> slotButton;
    Ref<SceneObject> disableMark;  // over a line at level 0
    Ref<Label> levelLabel, weaponNameLabel, rewardValueLabel;
    Ref<Sprite> rewardImg;
    Ref<UIWorldWeaponManager> eventSender;
    const TWeaponCollection* weaponCollection = nullptr;

    COMPONENT(UIWorldWeaponCollectionRewardSlot, Component, slotButton, disableMark, levelLabel, weaponNameLabel,
              rewardValueLabel, rewardImg)
};
