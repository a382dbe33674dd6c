/*
 * Sends reports about a foe to one of two places by its actor type: a boss to the fixed bar, and
 * at its death to the meter too, anyone else to the pool of floating bars. A health report may put
 * up a floating bar, but death and buff reports only look one up, so for a foe without a bar they
 * do nothing here.
 */
#include "ui/ingame/UIInGameEnemyHud.h"

#include "actors/AActorBase.h"
#include "actors/AUnitActor.h"
#include "ui/ingame/bars/UIActorHpHud.h"
#include "ui/ingame/bars/UIHpHudPool.h"
#include "ui/ingame/bars/UIInGameBossHpHud.h"
#include "ui/ingame/bars/UIInGameBossMeterHud.h"
#include "ui/ingame/bars/UIInGameBuffHud.h"

REGISTER_COMPONENT(UIInGameEnemyHud)

namespace {

bool IsBoss(const AActorBase& inActor) {
    return inActor.actorType == GameDefine::EActorType::Boss;
}

}  // namespace

void UIInGameEnemyHud::SetInit() {
    hpHudPool->SetInit();
    bossHpHud->SetInit();
    bossMeterHud->SetInit();
}

void UIInGameEnemyHud::DeactiveUI() {
    hpHudPool->DeactiveUI();
}

// The pool takes out a bar for a foe that has none, so a report let through after TargetDie would
// put one back over the dead.
void UIInGameEnemyHud::UpdateHp(const AUnitActor& inActor) {
    // The killing blow is reported after the death.
    if (inActor.IsDie()) return;
    if (IsBoss(inActor))
        bossHpHud->UpdateHp(inActor);
    else
        hpHudPool->UpdateHpHud(inActor);
}

void UIInGameEnemyHud::TargetDie(const AActorBase& inActor) {
    if (IsBoss(inActor)) {
        bossHpHud->TargetDie();
        bossMeterHud->BossDie();
    } else {
        hpHudPool->TargetDie(inActor);
    }
}

void UIInGameEnemyHud::StartBuff(const AUnitActor& inActor, GameDefine::Buff inBuff) {
    if (UIInGameBuffHud* row = BuffRowOf(inActor)) row->StartBuff(inBuff);
}

void UIInGameEnemyHud::EndBuff(const AUnitActor& inActor, GameDefine::Buff inBuff) {
    if (UIInGameBuffHud* row = BuffRowOf(inActor)) row->EndBuff(inBuff);
}

UIInGameBuffHud* UIInGameEnemyHud::BuffRowOf(const AActorBase& inActor) const {
    if (IsBoss(inActor)) return bossHpHud->buffHud;
    const UIActorHpHud* bar = hpHudPool->FindHpHud(inActor);
    return bar ? bar->buffHud.Get() : nullptr;
}
