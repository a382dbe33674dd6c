#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Grid;
class ModelBuildBase;
class Sprite;
class UICustomButton;
class UIQuickColor;

/// One of the recent colours.
class UIQuickColorSlot final : public Component {
public:
    void SetInit(UIQuickColor& inRow, int inColorID);
    int ColorID() const { return colorID; }

private:
    void OnSelectBtn();

    Ref<Sprite> colorImg;
    Ref<UICustomButton> colorButton;

    int colorID = 0;
    Ref<UIQuickColor> eventSender;

    COMPONENT(UIQuickColorSlot, Component, colorImg, colorButton)
};

/// The row of the colours chosen last.
class UIQuickColor final : public Component {
public:
    void SetInit(ModelBuildBase& inEditor);
    /// Puts a colour first unless the row has it; a full row drops its oldest.
    void AddColor(int inColorID);
    void OnSelectColor(int inColorID);

private:
    int quickColorCount = 8;
    Ref<Grid> grid;
    Ref<SceneObject> quickColorSlotPrefab;

    std::vector<Ref<UIQuickColorSlot>> quickColorList;  // newest first
    Ref<ModelBuildBase> eventsender;

    COMPONENT(UIQuickColor, Component, quickColorCount, grid, quickColorSlotPrefab)
};
