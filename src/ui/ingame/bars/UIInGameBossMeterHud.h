#pragma once

#include "engine/scene/Component.h"

class AActorBase;
class Label;

/// Pinned over the boss's head as it is drawn: how far away he is, in the world's units (metres).
class UIInGameBossMeterHud final : public Component {
public:
    void SetInit();
    void ShowBossMeter(const AActorBase& inBoss);
    void BossDie() { SetInit(); }
    void OnAfterAnimation() override;

    Ref<SceneObject> root;

private:
    Routine Cor_TraceBoss(Ref<SceneObject> inBossPos, Ref<SceneObject> inHeroPos, Ref<const AActorBase> inBoss);

    Ref<Label> meterLabel;
    Ref<SceneObject> unit;       // of the distance, which follows the number's end
    Ref<const AActorBase> boss;  // while traced

    COMPONENT(UIInGameBossMeterHud, Component, root, meterLabel, unit)
};
