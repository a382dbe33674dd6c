#pragma once

#include "engine/scene/Component.h"

class AActorBase;
class Label;

/// Pinned over the boss: how far away it is.
class UIInGameBossMeterHud final : public Component {
public:
    void SetInit();
    void ShowBossMeter(const AActorBase& inBoss);
    void BossDie() { SetInit(); }

    Ref<SceneObject> root;

private:
    Routine Cor_TraceBoss(Ref<SceneObject> inBossPos, Ref<SceneObject> inHeroPos, int64_t inBoss);

    Ref<Label> meterLabel;

    COMPONENT(UIInGameBossMeterHud, Component, root, meterLabel)
};
