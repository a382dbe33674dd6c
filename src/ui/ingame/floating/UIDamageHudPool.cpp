/*
 * Hands out damage and heal numbers from two pools, keeping one of each kind per actor. An actor's
 * index finds the number it already has, and otherwise one is taken from the pool.
 */
#include "ui/ingame/floating/UIDamageHudPool.h"

#include "actors/AActorBase.h"
#include "ui/common/WidgetChores.h"
#include "ui/ingame/floating/UIDamageHud.h"
#include "ui/ingame/floating/UIHealHud.h"

REGISTER_COMPONENT(UIDamageHudPool)

void UIDamageHudPool::SetInit() {
    damageHudPrefab->Hide();
    healHudPrefab->Hide();
}

void UIDamageHudPool::DeactiveUI() {
    damageNumbers.ReturnAll();
    healNumbers.ReturnAll();
}

void UIDamageHudPool::CreateDamageHud(const AActorBase& inActor, int inDamage, GameDefine::Damage inDamageType) {
    UIDamageHud* number = FindEntry(damageNumbers, &UIDamageHud::idx, inActor.actorIdx);
    if (!number) {
        number = &damageNumbers.Take(*damageHudPrefab, *damageHudRoot);
        // Only a number just taken is cleared, as it may hold its last actor's totals. Hits of 30
        // and 20 on one still shown add up to 50.
        number->ClearTotals();
    }
    Reshow(number->Object());
    number->ShowDamageHud(*this, inActor, inDamage, inDamageType);
}

void UIDamageHudPool::CreateHealHud(const AActorBase& inActor, int inHeal) {
    UIHealHud* number = FindEntry(healNumbers, &UIHealHud::idx, inActor.actorIdx);
    if (!number) number = &healNumbers.Take(*healHudPrefab, *damageHudRoot);
    Reshow(number->Object());
    number->ShowHealHud(*this, inActor, inHeal);
}

// Called by the number's own routines, whichever ends first: its count-up and clip, or its longest
// stay.
void UIDamageHudPool::DeactiveDamageHud(UIDamageHud& ioNumber) {
    damageNumbers.Return(ioNumber);
}

void UIDamageHudPool::DeactiveHealHud(UIHealHud& ioNumber) {
    healNumbers.Return(ioNumber);
}
