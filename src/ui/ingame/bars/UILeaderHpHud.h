#pragma once

#include "engine/scene/Component.h"

class AUnitActor;
class Label;
class ProgressBar;

/// The hero's health bar, with a warning when little is left.
class UILeaderHpHud final : public Component {
public:
    void SetInit(const AUnitActor& inHero);
    void UpdateHp(const AUnitActor& inHero);

private:
    Ref<SceneObject> hudRoot;
    Ref<ProgressBar> hpBar;
    Ref<Label> hpLabel;
    Ref<SceneObject> warningMark;

    COMPONENT(UILeaderHpHud, Component, hudRoot, hpBar, hpLabel, warningMark)
};
