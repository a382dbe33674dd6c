/*
 * Works out damage in separate steps: the attacker's roll, the armour's reduction and the factor
 * for a charge stage. None of these functions calls another, so the caller combines them.
 */
#include "data/helpers/DamageFunctions.h"

#include "actors/AUnitActor.h"
#include "data/LocalPlayer.h"
#include "engine/core/Random.h"

namespace {

constexpr float CriBuffChance = 0.5f;
constexpr float CriRelicChance = 0.15f;  // for every attacker, monsters too
constexpr float AttackUpFactor = 1.3f;
constexpr float AttackDownFactor = 0.7f;
constexpr float ArmorPointShare = 0.01f;
constexpr float FirstChargeFactor = 1.2f;
constexpr float FullChargeFactor = 1.5f;

}  // namespace

void StaticFunction::CalculrateDamage(AUnitActor* inActor, bool& isCritical, float& damage) {
    using GameDefine::Buff;
    const GameStruct::UnitStat& stat = inActor->unitStat;
    const ActorBuffBase& buffs = inActor->unitBuff;

    float chance = stat.CriRate();
    // Holding both levels adds the bonus once, and CriDown_1 cancels it exactly.
    if (buffs.IsBuff(Buff::CriUp_1) || buffs.IsBuff(Buff::CriUp_2)) chance += CriBuffChance;
    if (buffs.IsBuff(Buff::CriDown_1)) chance -= CriBuffChance;
    if (LocalPlayer::Run().relicItems[GameDefine::RelicItem::AllCriUp]) chance += CriRelicChance;
    // The chance isn't clamped: above 1 every hit is critical, below 0 none is.
    isCritical = Random::Range(0.0f, 1.0f) < chance;

    float attack = stat.AttackPower();
    if (buffs.IsBuff(Buff::AttackUp_1) || buffs.IsBuff(Buff::AttackUp_2)) attack *= AttackUpFactor;
    // Up and down together multiply to 0.91, a small loss rather than no change.
    if (buffs.IsBuff(Buff::AttackDown_1)) attack *= AttackDownFactor;
    if (isCritical) attack *= stat.CriPower();
    damage = Random::Range(attack * GameDefine::MinDamageRate, attack * GameDefine::MaxDamageRate);
}

int StaticFunction::CalculArmorDamage(int inDamage, int inArmor) {
    // Each armour point adds 1% to the divisor: 100 damage against 25 armour is 100 / 1.25 = 80,
    // and 100 armour halves it.
    return std::max(1, RoundToInt(inDamage / (inArmor * ArmorPointShare + 1)));
}

float StaticFunction::GetSkillUpPowerPer(int inSkillUpCount) {
    if (inSkillUpCount == 0) return 1;
    return inSkillUpCount == 1 ? FirstChargeFactor : FullChargeFactor;
}
