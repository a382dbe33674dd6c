#include "ui/ingame/bars/UIHpHudPool.h"

#include "actors/AActorBase.h"
#include "actors/AUnitActor.h"
#include "ui/common/WidgetChores.h"
#include "ui/ingame/bars/UIActorHpHud.h"

REGISTER_COMPONENT(UIHpHudPool)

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
