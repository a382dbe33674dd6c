/*
 * Starts the hero's skills and combo steps, and adjusts charge, cool-down, stamina and damage for
 * the relics and cubes that RunPerks reports. StartSkill works through the base class's helpers,
 * while StartNoramlSkill lets the base pick the step and then changes it. The step is shared with
 * the book and outlives the call, so its bonus and damage are written anew at each start.
 */
#include "actors/combat/HeroSkillBase.h"

#include "actors/AHeroActor.h"
#include "actors/AUnitActor.h"
#include "actors/colliders/AttackManage.h"
#include "actors/combat/RunPerks.h"
#include "actors/events/AnimEvent.h"
#include "data/combat/HitData.h"
#include "data/helpers/LevelFunctions.h"
#include "data/tables/TSkill.h"
#include "engine/core/Random.h"

using GameDefine::RelicItem;
using GameDefine::SkillType;
using GameDefine::WeaponCube;

namespace {
constexpr float FreeChargeChance = 0.2f;
}

void HeroSkillBase::StartSkill(int inSkillID, int inBuildUpCount) {
    const SkillPtr skill = FindSKillData(inSkillID);
    if (!skill) return Log::Missing("{}", inSkillID);

    if (RunPerks::HasRelic(RelicItem::SkillUpPlusOne) && Random::Range(0.0f, 1.0f) < FreeChargeChance)
        inBuildUpCount = std::min(inBuildUpCount + 1, AHeroActor::MaxBuildUpCount);
    PayForSkill(skill, inBuildUpCount);

    if (skill->skillType == SkillType::Avoid) {
        // Has to follow PayForSkill, which empties the cool-down. With a coolTime of 4 this takes
        // off 4, or 2 with the relic.
        skill->currentCoolTime -= skill->coolTime * (RunPerks::HasRelic(RelicItem::AvoidCoolTimeDown) ? 0.5f : 1);
        if (RunPerks::HasRelic(RelicItem::AvoidStemina)) currentStemina += skill->needStemina;
    }
    if (skill->skillType == SkillType::Skill && RunPerks::HasRelic(RelicItem::DamageUpButCoolTimUp))
        skill->currentCoolTime -=
            skill->coolTime * StaticFunction::GetCurPassiveValue(GameDefine::PassiveType::CoolTimeDown);
    StartCoolTime(skill);
}

SkillPtr HeroSkillBase::StartNoramlSkill() {
    // Read before the base call, which moves the count on.
    const int index = currentNormalAttackCount;
    const SkillPtr step = ActorSkillBase::StartNoramlSkill();
    if (!step) return nullptr;

    step->addBonusDamagePer = index == 0 ? RunPerks::CubeValue(WeaponCube::Novice) : 0;
    if (index == 0 && RunPerks::HasCube(WeaponCube::Ninja)) TeleportToEnemy();

    // A count back at 0 means that the combo has wrapped. In a combo of three, WeaponMaster puts
    // the count back to 2, so the last step comes again.
    if (const bool wasLastStep = currentNormalAttackCount == 0; wasLastStep) {
        if (RunPerks::HasCube(WeaponCube::Expert)) step->addBonusDamagePer = RunPerks::CubeValue(WeaponCube::Expert);
        if (RunPerks::HasCube(WeaponCube::WeaponMaster)) currentNormalAttackCount = index;
    }
    // Worked out from the table row and not from the last result, so bonuses do not pile up: 1.0
    // with a bonus of 0.5 and a Boxer value of 0.2 gives 1.8.
    step->damagePer =
        (step->skillTable->damagePer + step->addBonusDamagePer) * (1 + RunPerks::CubeValue(WeaponCube::Boxer));
    return step;
}

void HeroSkillBase::TeleportToEnemy() {
    const auto probe = std::make_shared<AnimAttackEvent>();
    probe->prefab = "TeleportTrigger";
    probe->scale = {10, 1, 15};
    probe->offset = {0, 1, 4};
    AttackManage::Instance().AttackToEnemy(std::make_shared<GameStruct::HitData>(unitActor, probe, 1.0f, 0));
}
