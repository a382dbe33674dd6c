#pragma once

#include "data/GameDefine.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentKind.h"

class Grid;
class Label;
class ScrollView;
class Sprite;

/// One buff of the help page's list: its icon, its name and what it does.
class HelpPageBuffSlot final : public Component {
public:
    void SetInit(GameDefine::Buff inBuff);

private:
    Ref<Sprite> buffImg;
    Ref<Label> descLabel;

    COMPONENT(HelpPageBuffSlot, Component, buffImg, descLabel)
};

/// The list of the basic buffs on a help page, made when the page is.
class UIHelpPageBuffManager final : public Component {
public:
    void OnCreate() override;

private:
    Ref<ScrollView> scrollview;
    Ref<Grid> grid;
    Ref<HelpPageBuffSlot> buffSlot;  // the entry template, hidden

    COMPONENT(UIHelpPageBuffManager, Component, scrollview, grid, buffSlot)
};
