#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/widgets/Widget.h"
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

    /// Where its actor stands, as far from the eye as it was last found to stand: it is found anew only once he has
    /// gone some way nearer or farther, so that two bars standing close keep their order as the two sway.
    float Farness(const Vec3& inEye);
    /// Drawn in front of the bars of a lower order, behind those of a higher.
    void SetOrder(int inOrder);
    /// Stands over its foe, aside of the hero's face and shout and the boss's face; false once the foe is gone.
    bool Follow();
    /// Rises over the bars and names of the nearer foes (in its parent's units) that it would cross, and then stands
    /// aside of the hero again.
    void RiseOver(const std::vector<Rect>& inNearer);
    /// Rises straight up over a box (in its parent's units) that it lies on, where that leaves it under the panels at
    /// the top of the screen, then aside of the faces again on its foe's side; else stays.
    void RiseStraightOver(const Rect& inBox);
    /// Once placed: hidden while it lies under the passives on offer with its foe behind them, whose translucent
    /// title plate would show it through under its words; seen again as soon as either moves.
    void HideUnderSidePanels();

private:
    void ChangeState(HpState inState, float inSeconds);
    Routine Cor_TraceTarget(Ref<SceneObject> inTraceTransform);
    Routine Cor_ShowHpHudTimer();

    Ref<ProgressBar> hpBar;
    Ref<Label> actorName;
    Ref<UIHpHudPool> hpHudPool;
    HpState hpState = HpState::Good;
    Ref<SceneObject> traced;
    int aside = 0;
    float farness = -1;
    std::optional<float> putX;  // where it was last put over its foe, in its parent's units, before it moved aside

    COMPONENT(UIActorHpHud, Component, hpBar, buffHud, actorName)
};
