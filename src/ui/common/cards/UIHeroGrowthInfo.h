/*
 * Declares the growth display, whose buttons only open and close the panel while SetInform writes
 * the texts.
 */
#pragma once

#include "engine/scene/Component.h"

class Button;
class Label;

/// The hero's growth level, with a panel of what each kind of growth gives.
class UIHeroGrowthInfo final : public Component {
public:
    void OnCreate() override;
    // Neither OnCreate nor OnShowRoot calls this, so it must be called again after a growth level
    // changes.
    void SetInform();
    void OnShowRoot() { fullRoot->Show(); }
    void OnDisableRoot() { fullRoot->Hide(); }
    bool IsOpen() const { return fullRoot->IsShown(); }

private:
    Ref<SceneObject> fullRoot;
    Ref<Label> levelLabel;
    // These show the values; their namesakes in the next line show the levels.
    Ref<Label> attackLabel, attackSpeedLabel, criticalLabel, moveLabel, hpLabel, armorLabel, steLabel;
    Ref<Label> attackLevel, attackSpeedLevel, criticalLevel, moveLevel, hpLevel, armorLevel, steLevel;
    Ref<Button> showButton, disableButton;

    COMPONENT(UIHeroGrowthInfo, Component, fullRoot, levelLabel, attackLabel, attackSpeedLabel, criticalLabel,
              moveLabel, hpLabel, armorLabel, steLabel, attackLevel, attackSpeedLevel, criticalLevel, moveLevel,
              hpLevel, armorLevel, steLevel, showButton, disableButton)
};
