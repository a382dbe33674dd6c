/*
 * Runs one pooled health bar for one foe at a time. Each hit sets its value and restarts its stay,
 * and it goes back to the pool after four seconds without a hit or once the foe's transform is
 * gone. While it is out, a routine asks the pool each frame for a layout, and the pool calls back
 * in order: Farness and SetOrder, then Follow, then the rises, and HideUnderSidePanels last.
 */
#include "ui/ingame/bars/UIActorHpHud.h"

#include "actors/AHeroActor.h"
#include "actors/AUnitActor.h"
#include "data/tables/TUnit.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Tween.h"
#include "engine/widgets/Widget.h"
#include "ui/common/WidgetChores.h"
#include "ui/ingame/RunningStage.h"
#include "ui/ingame/bars/HpState.h"
#include "ui/ingame/bars/UIHpHudPool.h"
#include "ui/ingame/bars/UIInGameBuffHud.h"

REGISTER_COMPONENT(UIActorHpHud)

namespace {

constexpr float FirstTintTime = 0.1f;
constexpr float LaterTintTime = 1;
constexpr float BarStayTime = 4;
constexpr Color StrongNameColor = Color::Hex(0xffeb04);
constexpr float OverGap = 12;         // between it and what it rises over, in interface units
constexpr float FarnessStep = 0.75f;  // world units nearer or farther that a foe goes before his bar's order changes

}  // namespace

void UIActorHpHud::SetInit(UIHpHudPool& inPool, const AUnitActor& inActor) {
    using enum GameDefine::EActorType;
    hpHudPool = &inPool;
    actorIdx = inActor.actorIdx;
    actorName->SetText(LocaleText(inActor.unitTable->unitName));
    actorName->color = inActor.actorType == Elite || inActor.actorType == Curse ? StrongNameColor : Color{};
    // Called without comparing states, as a reused bar still has the last foe's state and tint.
    ChangeState(HpStateOf(inActor.GetHpPer()), FirstTintTime);
    RestartRoutine(&UIActorHpHud::Cor_TraceTarget, inActor.hudTransform);
    buffHud->SetInit(inActor);
}

void UIActorHpHud::UpdateHp(float inShare) {
    hpBar->SetValue(inShare);
    // A hit from 0.55 to 0.4 stays Normal and leaves a running tint alone; one from 0.65 to 0.55
    // starts a new one.
    if (HpStateOf(inShare) != hpState) ChangeState(HpStateOf(inShare), LaterTintTime);
    RestartRoutine(&UIActorHpHud::Cor_ShowHpHudTimer);
}

void UIActorHpHud::ChangeState(HpState inState, float inSeconds) {
    hpState = inState;
    Tween::Tint(hpBar->foreground->Object(), HpColorOf(hpState), inSeconds);
}

Routine UIActorHpHud::Cor_TraceTarget(Ref<SceneObject> inTraceTransform) {
    // Another's bar and name follow him, but never across the hero's face and shout, nor the boss's face.
    traced = inTraceTransform;
    // Below zero means not yet measured, so the next Farness call takes the new foe's distance
    // whatever the step.
    farness = -1;
    for (aside = 0; inTraceTransform;) {
        hpHudPool->LayOut(*this);
        co_await NextFrame();
    }
    hpHudPool->DeactiveHpHud(*this);
}

bool UIActorHpHud::Follow() {
    if (!traced) return false;
    // Undoes the hiding of an earlier layout, which is then judged afresh.
    if (auto* widget = Object().Get<Widget>()) widget->SetAlpha(1);
    PlaceOver(Object(), traced->Position());
    const std::optional<Rect> put = WordBox(Object());
    // Taken before KeepAside moves the bar, since the later steps need the foe's own place across
    // the screen.
    putX = put ? std::optional<float>{put->Center().x} : std::nullopt;
    KeepAside(Object(), aside, actorIdx, false, true, true);
    return true;
}

// With 5 kept, a foe at 5.7 still gives 5, and one at 5.8 gives 5.8. Once the foe is gone the last
// value stands.
float UIActorHpHud::Farness(const Vec3& inEye) {
    if (traced) {
        const float now = Distance(traced->Position(), inEye);
        if (farness < 0 || std::abs(now - farness) > FarnessStep) farness = now;
    }
    return farness;
}

void UIActorHpHud::SetOrder(int inOrder) {
    if (auto* widget = Object().Get<Widget>()) widget->depth = inOrder;
}

void UIActorHpHud::RiseOver(const std::vector<Rect>& inNearer) {
    RiseClearOf(Object(), aside, actorIdx, inNearer, putX);
}

void UIActorHpHud::RiseStraightOver(const Rect& inBox) {
    const std::optional<Rect> shown = WordBox(Object());
    if (!shown || !Object().Parent() || inBox.Intersection(*shown).IsEmpty()) return;
    // A bar whose foot is at 100 on a box reaching to 130 rises by 42, which leaves the gap of 12.
    const float rise = std::ceil(inBox.max.y + OverGap - shown->min.y);
    if (WayOffPanels(*Object().Parent(), {shown->min + Vec2{0, rise}, shown->max + Vec2{0, rise}}) != 0) return;
    Object().SetLocalPosition(Object().LocalPosition() + Axis::Up * rise);
    KeepAside(Object(), aside, actorIdx, false, true, true);
}

void UIActorHpHud::HideUnderSidePanels() {
    const std::optional<Rect> shown = WordBox(Object());
    auto* widget = Object().Get<Widget>();
    if (!shown || !widget || !Object().Parent() || !putX) return;
    // A foe right of them has his bar moved right of them; one behind them is hidden by them, and so is his bar.
    const std::vector<Rect> sides = SidePanels(*Object().Parent());
    if (std::ranges::any_of(
            sides, [&](const Rect& inSide) { return *putX <= inSide.max.x && !inSide.Intersection(*shown).IsEmpty(); }))
        widget->SetAlpha(0);
}

Routine UIActorHpHud::Cor_ShowHpHudTimer() {
    co_await Seconds(BarStayTime);
    hpHudPool->DeactiveHpHud(*this);
}
