/*
 * Builds a blow from its attacker and attack event, then works out its damage for one target at a
 * time. Each CalculDamage overwrites the last result, so a blow shared by several targets must
 * have its damage used before the next call.
 */
#include "data/combat/HitData.h"

#include "actors/AUnitActor.h"
#include "actors/events/AnimEvent.h"
#include "data/helpers/DamageFunctions.h"

namespace {

constexpr float ArmorUpFactor = 1.5f;
constexpr float ArmorDownFactor = 0.5f;

}  // namespace

// attackLevel reads the member attackEvent, as the parameter has been moved from by then. This
// relies on the header declaring attackEvent before attackLevel.
GameStruct::HitData::HitData(AUnitActor* inActor, std::shared_ptr<AnimAttackEvent> inAttackEvent,
                             float inSkillDamagePer, int inSkillUpCount)
    : attackActor(inActor),
      ignoreMask(inActor->ignoreLayer),
      attackEvent(std::move(inAttackEvent)),
      attackLevel(attackEvent->hitLevel + inActor->defaultEndureHitLevel),
      skillDamagePer(inSkillDamagePer),
      skillUpCount(inSkillUpCount) {}

void GameStruct::HitData::CalculDamage(AUnitActor* inTarget, int inArmor) {
    using GameDefine::Buff;
    float rolled = 0;
    StaticFunction::CalculrateDamage(&*attackActor, isCri, rolled);
    damage = RoundToInt(rolled * skillDamagePer * StaticFunction::GetSkillUpPowerPer(skillUpCount));

    const ActorBuffBase& buffs = inTarget->unitBuff;
    // Both armor-up buffs together count once. Up and down buffs follow each other: 100 becomes
    // 150, then 75.
    if (buffs.IsBuff(Buff::ArmorUp_1) || buffs.IsBuff(Buff::ArmorUp_2)) inArmor = RoundToInt(inArmor * ArmorUpFactor);
    if (buffs.IsBuff(Buff::ArmorDown_1)) inArmor = RoundToInt(inArmor * ArmorDownFactor);
    damage = StaticFunction::CalculArmorDamage(damage, inArmor);
}
