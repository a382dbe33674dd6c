/*
 * Tracks the active conditions of one unit as a flag for quick lookup, a list in starting order
 * and the time left, with StartBuff and EndBuff keeping flag and list in step. UpdateBuff counts
 * the times down, deals poison about once a second and ends what has run out. SetInit must come
 * first, because it binds the unit that the other steps act on.
 */
#include "actors/combat/ActorBuffBase.h"

#include "actors/AUnitActor.h"
#include "actors/body/MovementBase.h"
#include "data/helpers/ChanceFunctions.h"
#include "data/services/EffectChecker.h"
#include "data/services/EffectManager.h"
#include "ui/ingame/UIInGameManager.h"

using GameDefine::Buff;

namespace {

constexpr float PoisonShare = 0.01f;  // of the maximum hit points, each second

// A buff without a row here shows no effect on the body.
constexpr struct {
    Buff buff;
    const char* name;
    float scale;
    float pitch;
} BodyEffects[] = {
    {Buff::FrostBite_1, "Buff_FrostBite", 1, -90},
    {Buff::Burn_1, "Buff_Burn", 3, -90},
    {Buff::ElectricShock_1, "Buff_ElectricShock", 3, 0},
    {Buff::Addiction_1, "Buff_Addiction", 1, 0},
};

}  // namespace

void ActorBuffBase::SetInit(AUnitActor* inTarget) {
    unitActor = inTarget;
    isBuff.fill(false);
    curBuff.clear();
    // unitActor must be set by now, since EndBuffEffect compares an effect's parent with it.
    for (const auto& effect : BodyEffects) EndBuffEffect(effect.buff);
}

void ActorBuffBase::UpdateBuff(float inDeltaTime) {
    tickCheckTIme += inDeltaTime;
    if (tickCheckTIme > 1) {
        CheckTickBuff();
        tickCheckTIme = 0;
    }
    for (const Buff buff : curBuff) {
        buffRemainTime[buff] -= inDeltaTime;
        // EndBuff erases from curBuff, which would break the running loop, so the call ends here
        // and at most one buff expires in it.
        if (buffRemainTime[buff] <= 0) return EndBuff(buff);
    }
}

void ActorBuffBase::CheckTickBuff() {
    // The cast drops the fraction: 250 hit points give 2 damage a tick.
    if (IsBuff(Buff::Addiction_1))
        unitActor->TakeAddDamage(int(float(unitActor->unitStat.Hp()) * PoisonShare), GameDefine::Damage::Addiction);
}

void ActorBuffBase::StartBuff(Buff inBuffType) {
    if (!unitActor || unitActor->IsDie()) return;

    buffRemainTime[inBuffType] = buffTime[inBuffType];
    // A buff that is already running only has its time refreshed, so it gets no second list entry,
    // screen notice or effect.
    if (!std::exchange(isBuff[inBuffType], true)) {
        curBuff.push_back(inBuffType);
        // The action tool's preview has no battle screen to show it on.
        if (UIInGameManager::IsInit()) UIInGameManager::Instance().StartBuff(unitActor, inBuffType);
        StartBuffEffect(inBuffType);
    }

    // Immunity sets the time of bad buffs to zero instead of calling EndBuff, which would change
    // curBuff inside this loop. UpdateBuff then ends them, one a call.
    if (inBuffType == Buff::DebuffImmune || inBuffType == Buff::DebuffImmune_2)
        for (const Buff buff : curBuff)
            if (!StaticFunction::IsGoodBuff(buff)) buffRemainTime[buff] = 0;
    RefreshMoveSpeed(inBuffType);
}

void ActorBuffBase::EndBuff(Buff inBuffType) {
    if (!std::exchange(isBuff[inBuffType], false)) return;
    std::erase(curBuff, inBuffType);
    if (UIInGameManager::IsInit()) UIInGameManager::Instance().EndBuff(unitActor, inBuffType);
    EndBuffEffect(inBuffType);
    RefreshMoveSpeed(inBuffType);
}

void ActorBuffBase::StartBuffEffect(Buff inBuffType) {
    for (const auto& [buff, name, scale, pitch] : BodyEffects) {
        if (buff != inBuffType) continue;
        Ref<EffectChecker>& effect = buffEffect[buff];
        effect = EffectManager::Instance().CreateEffectOnChild(name, &unitActor->Object(), scale);
        if (effect) effect->Object().SetLocalRotation(Euler(pitch, 0, 0));
    }
}

void ActorBuffBase::EndBuffEffect(Buff inBuffType) {
    // An effect that has gone back to the pool by itself may be showing on somebody else by now.
    EffectChecker* effect = std::exchange(buffEffect[inBuffType], nullptr);
    if (effect && effect->Object().Parent() == &unitActor->Object()) effect->DeactiveEffect();
}

void ActorBuffBase::RefreshMoveSpeed(Buff inChanged) {
    // Only these buffs cause the movement speed to be worked out again.
    if (inChanged == Buff::FrostBite_1 || inChanged == Buff::MoveSpeed_1 || inChanged == Buff::MoveSpeed_2)
        unitActor->myMovement->UpdateMoveSpeed();
}
