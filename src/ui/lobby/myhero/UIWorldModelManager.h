#pragma once

#include <string>
#include <vector>

#include "data/widgets/WidgetPool.h"
#include "engine/scene/Component.h"

class AHeroActor;
class Button;
class Grid;
class Label;
class ScrollView;
class Sprite;
class UICustomButton;
class UIWorldBuildManager;
class UIWorldModelManager;
class UIWorldMyHeroManager;
struct TUnit;
struct TUnitCollection;

/// One unit of the list: as a skin it lends the hero its body, as a motion its idle and run. Its kills unlock it.
class UIWorldModelSlot final : public Component {
public:
    void SetInit(UIWorldModelManager& inEventSender, const TUnitCollection& inCollectionTable);
    void SetInform();
    void SetSelectMark(bool inSelected) { selectMark->SetActive(inSelected); }

    int unitID = 0;

private:
    void OnSeletSlot();

    Ref<Label> unitNameLabel;
    Ref<Label> curCountLabel;
    Ref<Label> maxCountLable;
    Ref<Sprite> countPerImg;     // filled by the share of the kills
    Ref<SceneObject> countRoot;  // the kills, while locked
    Ref<SceneObject> ableMark;   // once unlocked
    Ref<SceneObject> selectMark;
    Ref<Button> slotButon;

    bool isAble = false;
    const TUnitCollection* collectionTable = nullptr;
    const TUnit* unitTable = nullptr;
    Ref<UIWorldModelManager> eventSender;

    COMPONENT(UIWorldModelSlot, Component, unitNameLabel, curCountLabel, maxCountLable, countPerImg, countRoot,
              ableMark, selectMark, slotButon)
};

/// A motion entry of a list of its own; the appearance menu does without it, as its one list offers each unit both as a
/// skin and as a motion. It shows the unit's name, and a tap on it does nothing.
class UIWorldModelMotionSlot final : public Component {
public:
    void SetInit(UIWorldModelManager& inEventSender, const TUnitCollection& inCollectionTable);
    void SetInform();
    void OnClickBtn() {}
    void SetSelectMark(bool inSelected) { selectMark->SetActive(inSelected); }

    int unitID = 0;

private:
    Ref<Sprite> motionImg;
    Ref<Label> nameLabel;
    Ref<Button> slotButton;
    Ref<SceneObject> selectMark;
    const TUnitCollection* collectionTable = nullptr;
    const TUnit* unitTable = nullptr;
    Ref<UIWorldModelManager> eventSender;

    COMPONENT(UIWorldModelMotionSlot, Component, motionImg, nameLabel, slotButton, selectMark)
};

/// Kept for a motion menu that the my-hero screen does not have.
class UIWorldMotionManager final : public Component {
    COMPONENT(UIWorldMotionManager, Component)
};

/// The my-hero screen's appearance menu: skins and motions, poses, the weapon, turning and zooming the hero, a
/// screenshot, and the way into the part editor.
class UIWorldModelManager final : public Component {
public:
    enum class Type { Skin, Motion };

    void SetInit(UIWorldMyHeroManager& inEventSender, AHeroActor& inTarget);
    void ShowModel();
    void DisableWindow();
    /// From the part editor, when it closes.
    void OnCloseBuild();
    bool IsBuildOpen() const;
    /// Closes the part editor as its back button does.
    void CloseBuild();
    /// The back key in the part editor: closes what it shows last opened, its palette or itself.
    void StepBackInBuild();

    // From the slots
    void OnSelectSlot(int inUnitID);

private:
    void CreateModelList();
    void DeactiveModelList();
    void MakePoseList();
    void SelectMark(int inUnitID);
    void OnSelectSkin();
    void OnSelectMotion();
    void OnPoseBtn(const std::string& inPoseName);
    void OnHideWeapon();
    void ShowWeaponButtonText();
    void OnModelDrag(Vec2 inDelta);
    void OnDoubleDragEvent(float inValue);
    void OnSNSBtn();
    Routine SaveScreenshot();
    void OnCustomBtn();

    Ref<UIWorldBuildManager> buildManager;
    Ref<SceneObject> cameraTr;  // moved along its forward axis by a pinch
    Ref<SceneObject> uiRoot;    // hidden for the screenshot
    Ref<SceneObject> skinRoot;
    Ref<SceneObject> skinSelectRoot;  // hidden while the part editor is open
    Ref<ScrollView> scrollView;
    Ref<Grid> grid;
    Ref<Button> customButton, modelButton, motionButton, snsButton, hideWeaponButton;
    Ref<SceneObject> typeMark;
    Ref<UICustomButton> modelDrag;
    std::vector<std::string> poseNames;  // clips
    Ref<SceneObject> posePrefab;
    Ref<Grid> poseGrid;
    Ref<SceneObject> slotPrefab;

    WidgetPool<UIWorldModelSlot> slots;
    Ref<AHeroActor> target;
    Ref<UIWorldMyHeroManager> eventSender;
    Type type = Type::Skin;

    COMPONENT(UIWorldModelManager, Component, buildManager, cameraTr, uiRoot, skinRoot, skinSelectRoot, scrollView,
              grid, customButton, modelButton, motionButton, snsButton, hideWeaponButton, typeMark, modelDrag,
              poseNames, posePrefab, poseGrid, slotPrefab)
};
