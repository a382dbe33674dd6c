#pragma once

#include "data/GameDefine.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

class Button;
class Grid;
class Label;
class ScrollView;
class Sprite;
class UIHeroGrowthInfo;
class UIWorldHeroGrowth;
struct THeroGrowth;

/// One kind of growth, with its cube track and its stone track.
class UIWorldHeroGrowthSlot final : public Component {
public:
    void SetInit(const THeroGrowth& inGrowthTable, UIWorldHeroGrowth& inEventSender);
    void UpdateSlot();
    void OnClickBtn_Cube();
    void OnClickBtn_Stone();
    /// Reddens a price that the wallet cannot pay.
    void ShowAffordable();

private:
    /// Takes the price of a track's next level; false, with a banner and nothing spent, at the top level or when the
    /// wallet holds too little.
    bool PayForLevel(int inNextLevel, int64_t& ioWallet, int inPrice, int inTooFewText) const;
    void OnLevelBought(int inLevel);

    Ref<Sprite> growthImg;
    Ref<Label> nameLabel, descLabel;
    Ref<Button> cubeButton, stoneButton;
    Ref<Sprite> cubeImg;  // the currency of the next cube level
    Ref<Label> cubeLevelLabel, stoneLevelLabel;
    Ref<Label> cubeValueLabel, stoneValueLabel;
    Ref<Label> cubeNeedLabel, stoneNeedLabel;
    Ref<SceneObject> cubeMaxMark, stoneMaxMark;
    const THeroGrowth* growthTable = nullptr;
    Ref<UIWorldHeroGrowth> eventSender;
    int nextCubeLevel = 1;
    int nextStoneLevel = 1;
    GameDefine::ItemType needCubeType = GameDefine::ItemType::SilverCube;
    int needCubeCount = 0;
    int needStoneCount = 0;
    int maxLevel = 0;

    COMPONENT(UIWorldHeroGrowthSlot, Component, growthImg, nameLabel, descLabel, cubeButton, stoneButton, cubeImg,
              cubeLevelLabel, stoneLevelLabel, cubeValueLabel, stoneValueLabel, cubeNeedLabel, stoneNeedLabel,
              cubeMaxMark, stoneMaxMark)
};

/// The list of growth kinds, the wallet that pays for them and the popup of each level bought.
class UIWorldHeroGrowth final : public Component {
public:
    void SetInit();
    void ShowHeroGrowth();
    void UpdateList();
    void UpdateWallet();
    void OnShopBtn();
    /// Shuts the stats panel open over the list, as its close button does; false when it was not open.
    bool CloseGrowthInfo();
    /// After a level has been bought and saved.
    void OnLevelUpButton(const THeroGrowth& inGrowthTable, int inLevel);

private:
    void CreateList();
    Routine Cor_ShowLevelUpWindow();

    Ref<SceneObject> levelUpRoot;  // with the clip that it plays on showing
    Ref<UIHeroGrowthInfo> heroGrowthInfo;
    Ref<Sprite> levelUpImg;
    Ref<Label> levelLabel, nameLabel;
    Ref<ScrollView> scrollView;
    Ref<Grid> grid;
    Ref<Button> shopButton;
    Ref<Label> mySilverCubeLabel, myGoldCubeLabel, myStoneLabel;
    Ref<SceneObject> slotPrefab;
    OrderedMap<GameDefine::GrowthType, Ref<UIWorldHeroGrowthSlot>> growthSlotList;

    COMPONENT(UIWorldHeroGrowth, Component, levelUpRoot, heroGrowthInfo, levelUpImg, levelLabel, nameLabel, scrollView,
              grid, shopButton, mySilverCubeLabel, myGoldCubeLabel, myStoneLabel, slotPrefab)
};
