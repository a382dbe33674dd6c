#include "ui/ingame/bars/UIHpHudPool.h"

#include "actors/AActorBase.h"
#include "actors/AUnitActor.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "ui/common/WidgetChores.h"
#include "ui/ingame/RunningStage.h"
#include "ui/ingame/bars/UIActorHpHud.h"

REGISTER_COMPONENT(UIHpHudPool)

namespace {

// Round a nearer foe's bar and name, so that the bar of one just behind him rises clear of it rather than resting on
// it, the two read as one.
constexpr float BarsRoom = 6;

}  // namespace

void UIHpHudPool::DeactiveUI() {
    hpHuds.ReturnAll();
}

void UIHpHudPool::UpdateHpHud(const AUnitActor& inActor) {
    GetHpHud(inActor).UpdateHp(inActor.GetHpPer());
}

void UIHpHudPool::TargetDie(const AActorBase& inActor) {
    if (UIActorHpHud* bar = FindHpHud(inActor)) DeactiveHpHud(*bar);
}

void UIHpHudPool::DeactiveHpHud(UIActorHpHud& ioBar) {
    hpHuds.Return(ioBar);
}

UIActorHpHud* UIHpHudPool::FindHpHud(const AActorBase& inActor) const {
    return FindEntry(hpHuds, &UIActorHpHud::actorIdx, inActor.actorIdx);
}

UIActorHpHud& UIHpHudPool::GetHpHud(const AUnitActor& inActor) {
    if (UIActorHpHud* shown = FindHpHud(inActor)) return *shown;
    UIActorHpHud& bar = hpHuds.Take(*object_HpHudSlot, *object_HpHudRoot);
    bar.SetInit(*this, inActor);
    return bar;
}

void UIHpHudPool::LayOut(UIActorHpHud& ioBar) {
    const Camera* eye = Camera::Main();
    if (!eye) {
        ioBar.Follow();
        return;
    }
    if (orderedAt == Time::FrameSerial()) {
        if (std::ranges::find(nearestFirst, &ioBar, &Ref<UIActorHpHud>::Get) == nearestFirst.end() && ioBar.Follow())
            MakeRoom(ioBar);
        return;
    }
    orderedAt = Time::FrameSerial();
    std::vector<std::pair<float, UIActorHpHud*>> bars;
    for (const Ref<UIActorHpHud>& bar : hpHuds.Active())
        if (bar && bar->Object().IsShown()) bars.emplace_back(bar->Farness(eye->Object().Position()), bar.Get());
    std::ranges::stable_sort(bars, {}, &std::pair<float, UIActorHpHud*>::first);
    nearestFirst.clear();
    std::erase_if(boxes, [](const auto& inEntry) { return !inEntry.first || !inEntry.first->Object().IsShown(); });
    for (const auto& [farness, bar] : bars) {
        bar->SetOrder(-static_cast<int>(nearestFirst.size()));
        nearestFirst.emplace_back(bar);
    }
    for (const auto& [farness, bar] : bars)
        if (bar->Follow()) MakeRoom(*bar);
    if (std::ranges::find(nearestFirst, &ioBar, &Ref<UIActorHpHud>::Get) == nearestFirst.end() && ioBar.Follow())
        MakeRoom(ioBar);
}

void UIHpHudPool::MakeRoom(UIActorHpHud& ioBar) {
    // Where each stands once placed this frame, else as it was left.
    const auto boxOf = [&](UIActorHpHud& inBar, bool isFresh) -> std::optional<Rect> {
        const auto known = std::ranges::find(boxes, &inBar, [](const auto& inEntry) { return inEntry.first.Get(); });
        if (known != boxes.end() && !isFresh) return known->second;
        const std::optional<Rect> box = WordBox(inBar.Object());
        if (known != boxes.end()) boxes.erase(known);
        if (box) boxes.emplace_back(&inBar, *box);
        return box;
    };
    // Over the loot the hero picks up, which stays where it was put over him, where there is room straight over it:
    // never sent across him from its foe for it.
    if (const std::optional<Rect> loot = LootShown(ioBar.Object())) ioBar.RiseStraightOver(*loot);
    // And over the other foes' numbers, which stay where they were put as the foe walks on under them.
    std::vector<Rect> bars;
    for (const Ref<UIActorHpHud>& bar : nearestFirst) {
        if (bar.Get() == &ioBar) break;
        if (const std::optional<Rect> box = bar && bar->Object().IsShown() ? boxOf(*bar, false) : std::nullopt)
            bars.push_back({box->min - Vec2{BarsRoom}, box->max + Vec2{BarsRoom}});
    }
    std::vector<Rect> nearer = NumbersOver(ioBar.Object(), ioBar.actorIdx);
    nearer.insert(nearer.end(), bars.begin(), bars.end());
    const Vec3 put = ioBar.Object().LocalPosition();
    if (!nearer.empty()) ioBar.RiseOver(nearer);
    // Risen, over its own foe's numbers too, which hang just over where it stands.
    if (const std::vector<Rect> his = NumbersOver(ioBar.Object(), ioBar.actorIdx, true);
        !his.empty() && ioBar.Object().LocalPosition() != put) {
        nearer.insert(nearer.end(), his.begin(), his.end());
        ioBar.RiseOver(nearer);
    }
    // Where a pack stands stacked up to the panels at the top, with no room over all their bars and numbers, the way
    // beside them may take it under the panels at a corner, which hold it down onto a nearer bar: then over the
    // nearer bars alone, which it must never lie on, though it cross a number.
    const auto onABar = [&] {
        const std::optional<Rect> shown = WordBox(ioBar.Object());
        return shown &&
               std::ranges::any_of(bars, [&](const Rect& inBar) { return !inBar.Intersection(*shown).IsEmpty(); });
    };
    if (onABar()) {
        const Vec3 placed = ioBar.Object().LocalPosition();
        ioBar.Object().SetLocalPosition(put);
        ioBar.RiseOver(bars);
        if (onABar()) ioBar.Object().SetLocalPosition(placed);
    }
    boxOf(ioBar, true);
    ioBar.HideUnderSidePanels();
}
