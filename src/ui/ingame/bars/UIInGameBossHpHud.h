#pragma once

#include "engine/scene/Component.h"

class AUnitActor;
class Label;
class ProgressBar;
class UIInGameBuffHud;

/// The boss's fixed health bar, shown from its first hit to its death.
class UIInGameBossHpHud final : public Component {
public:
    void SetInit();
    void UpdateHp(const AUnitActor& inBoss);
    void TargetDie();

    Ref<UIInGameBuffHud> buffHud;

private:
    Ref<ProgressBar> bossHp;
    Ref<Label> bossHpLabel;

    COMPONENT(UIInGameBossHpHud, Component, buffHud, bossHp, bossHpLabel)
};
