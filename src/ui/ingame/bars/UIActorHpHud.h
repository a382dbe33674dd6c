#pragma once

#include "engine/scene/Component.h"
#include "ui/ingame/bars/HpState.h"

class AUnitActor;
class Label;
class ProgressBar;
class UIHpHudPool;
class UIInGameBuffHud;

/// One floating health bar. It follows its actor, and goes a while after the last hit.
class UIActorHpHud final : public Component {
public:
    void SetInit(UIHpHudPool& inPool, const AUnitActor& inActor);
    void UpdateHp(float inShare);

    Ref<UIInGameBuffHud> buffHud;
    int64_t actorIdx = 0;

private:
    void ChangeState(HpState inState, float inSeconds);
    Routine Cor_TraceTarget(Ref<SceneObject> inTraceTransform);
    Routine Cor_ShowHpHudTimer();

    Ref<ProgressBar> hpBar;
    Ref<Label> actorName;
    Ref<UIHpHudPool> hpHudPool;
    HpState hpState = HpState::Good;

    COMPONENT(UIActorHpHud, Component, hpBar, buffHud, actorName)
};
