#pragma once

#include "data/GameDefine.h"
#include "engine/scene/Component.h"

class Button;
class Label;
class Sprite;
class UIHeroPassiveManager;

/// One node of the passive tree, with a line to the node that unlocks it.
class UIPassiveSlot final : public Component {
public:
    void SetInit(UIHeroPassiveManager& inEventsender);
    void UpdateInform();

    GameDefine::PassiveType passiveType{};

private:
    void SetOpenLine(const UIHeroPassiveManager& inWindow);

    Ref<Sprite> passiveImg;
    Ref<Label> levelLabel;
    Ref<SceneObject> lineRoot;
    Ref<Sprite> openLineImg;  // runs up from lineRoot
    Ref<SceneObject> enableLevelUpMark, maxLevelMark, closeMark;
    Ref<Button> selectButton;

    COMPONENT(UIPassiveSlot, Component, passiveType, passiveImg, levelLabel, lineRoot, openLineImg, enableLevelUpMark,
              maxLevelMark, closeMark, selectButton)
};
