#pragma once

#include "data/widgets/WidgetPool.h"
#include "voxel/editor/ModelBuildBase.h"

class Button;
class Grid;
class ScrollView;
class Sprite;
class UIColorSelect;
class UICustomButton;
struct TColor;

/// One colour of the palette.
class UIColorSlot final : public Component {
public:
    void SetInit(UIColorSelect& inPanel, const TColor& inRow);
    void SetSelectMark(bool inSelected) { selectMark->SetActive(inSelected); }
    int ColorID() const { return colorID; }

private:
    void OnSelectBtn();

    Ref<Sprite> slotImg;
    Ref<SceneObject> selectMark;
    Ref<UICustomButton> selectBtn;

    Ref<UIColorSelect> eventSender;
    int colorID = 0;

    COMPONENT(UIColorSlot, Component, slotImg, selectMark, selectBtn)
};

/// An editor's buttons for the edit mode and the body part, and its sliding palette.
class UIColorSelect final : public Component {
public:
    /// Selects the first colour.
    void SetInit(ModelBuildBase& inEditor);
    /// Marks the head and the build tool.
    void ShowCustom();

    // From the editor
    void UpdateBuildMark(ModelBuildBase::BuildType inType);
    void ChangeSelectColor(int inColorID);
    void OnDisableRootBtn() { SlideColors(false); }
    /// True while the palette is slid into view.
    bool IsColorsShown() const { return ColorRoot && isShow; }

    // From the slots
    void OnSelectColorSlot(int inColorID) { eventSender->OnSelectColor(inColorID); }

private:
    void CreateColorList();
    void DeactiveList();
    void OnChangeBuildType_Create() { eventSender->OnChangeBuildType(ModelBuildBase::BuildType::Build); }
    void OnChangeBuildType_Remove() { eventSender->OnChangeBuildType(ModelBuildBase::BuildType::Remove); }
    void OnChangeBuildType_Paint() { eventSender->OnChangeBuildType(ModelBuildBase::BuildType::Paint); }
    void OnChangeParts(GameDefine::EPartsType inPart);
    void OnShowRootBtn() { SlideColors(true); }
    void SlideColors(bool inShow);
    Button& ButtonOf(GameDefine::EPartsType inPart) const;

    Ref<SceneObject> ColorRoot;  // optional: without it the palette stays in view
    Ref<ScrollView> scrollView;
    Ref<Grid> grid;
    Ref<Sprite> currentSelectImg;
    Ref<Button> showButton, disableButton;  // optional
    Ref<Button> createButton, removeButton, paintButton;
    Ref<Button> headButton, lArmButton, rArmButton, bodyButton, lLegButton, rLegButton;
    Ref<SceneObject> buildTypeMark, partTypeMark;  // siblings of the buttons that they mark
    Ref<SceneObject> colorSlotPrefab;
    float disableRootPos = -390;

    WidgetPool<UIColorSlot> slots;
    Ref<ModelBuildBase> eventSender;
    bool isShow = true;

    COMPONENT(UIColorSelect, Component, ColorRoot, scrollView, grid, currentSelectImg, showButton, disableButton,
              createButton, removeButton, paintButton, headButton, lArmButton, rArmButton, bodyButton, lLegButton,
              rLegButton, buildTypeMark, partTypeMark, colorSlotPrefab, disableRootPos)
};
