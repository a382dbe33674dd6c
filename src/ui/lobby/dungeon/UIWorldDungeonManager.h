#pragma once

#include <limits>
#include <vector>

#include "data/widgets/WidgetPool.h"
#include "engine/scene/Component.h"

class Button;
class Grid;
class Label;
class ScrollView;
class Sprite;
class UICustomButton;
class UIHeroGrowthInfo;
class UISkillInform;
class UIWeaponInform;
class UIWorldDungeonManager;
class UIWorldDungeonScreen;
class UIWorldDungeonWalletWindow;
struct TStage;

/// One start stage on the carousel, black while it is closed.
class UIWorldDungeonStageSlot final : public Component {
public:
    void SetInit(UIWorldDungeonManager& inEventSender, const TStage& inStage);

    int stageID = 0;
    const TStage* stageTable = nullptr;

private:
    Ref<Sprite> stageImg;
    Ref<Label> stageName, stageLevel;
    Ref<SceneObject> lockMark;  // over the black picture of a stage not yet open
    Ref<UIWorldDungeonManager> eventsender;

    COMPONENT(UIWorldDungeonStageSlot, Component, stageImg, stageName, stageLevel, lockMark)
};

/// The dungeon view: the start stages, the hero's loadout, the tickets, and the way in.
class UIWorldDungeonManager final : public Component {
public:
    void SetInit(UIWorldDungeonScreen& inEventSender);
    void ShowDungeon();
    void DIsableDungeon();
    /// Shuts the stats panel open over the view, as its close button does; false when it was not open.
    bool CloseGrowthInfo();

private:
    void SetInform();
    void CreateStageSlot();
    void DeactiveList() { slots.ReturnAll(); }
    void OnCenterStage(int inStageID);
    /// The place of the selected stage among the slots, or -1.
    int GetStageIndex() const;
    void OnCenterSceneView(SceneObject& inCentered);
    void UpdateEnterLook();

    void OnEnterBtn();
    void OnTutoBtn();
    void OnConfirmTuto();
    void OnStageUpBtn();
    void OnStageDownBtn();
    void OnLobbyBtn();
    void OnSkillChangeBtn();
    void OnWeaponChangeBtn();
    void OnShopBtn();
    void OnPressWeaponInform();
    void OnPressEndWeaponfirm();
    void OnPressSkillInform_1() { OnPressSkillInform(0); }
    void OnPressSkillInform_2() { OnPressSkillInform(1); }
    void OnPressSkillInform_3() { OnPressSkillInform(2); }
    void OnPressSkillInform(int inSlot);
    void OnPressEndSkillInform();
    Routine Cor_Wait(const TStage* inStage);

    Ref<UIWorldDungeonWalletWindow> dungeonWallet;
    Ref<UIHeroGrowthInfo> heroGrowthInfo;
    Ref<SceneObject> dungeonRoot;
    Ref<ScrollView> scrollView;  // centres a child after each drag
    Ref<Grid> grid;
    Ref<Button> lobbyButton, enterButton, tutoButton, skillChangeBtn, weaponChangeBtn, shopButton, stageUpButton,
        stageDownButton;
    Ref<SceneObject> enterLockMark;  // the enter button's look while the stage shown is not open, since it refuses then
    Ref<UIWeaponInform> weaponInform;
    Ref<UICustomButton> weaponButton;
    std::vector<Ref<UISkillInform>> skillInforms;
    std::vector<Ref<UICustomButton>> skillButtons;
    Ref<UIWorldDungeonStageSlot> slotPrefab;
    std::vector<const TStage*> startStageList;
    WidgetPool<UIWorldDungeonStageSlot> slots;
    Ref<UIWorldDungeonScreen> eventsender;
    int currentSelectStageID = 0;
    // The lower edge of the view's top bar and the right edge of its stage panel, in interface units: the goddess
    // speaks under the one and right of the other, where she trails the hero behind the panel.
    float barEdge = std::numeric_limits<float>::max();
    float panelEdge = std::numeric_limits<float>::lowest();

    COMPONENT(UIWorldDungeonManager, Component, dungeonWallet, heroGrowthInfo, dungeonRoot, scrollView, grid,
              lobbyButton, enterButton, tutoButton, skillChangeBtn, weaponChangeBtn, shopButton, stageUpButton,
              stageDownButton, enterLockMark, weaponInform, weaponButton, skillInforms, skillButtons, slotPrefab,
              barEdge, panelEdge)
};
