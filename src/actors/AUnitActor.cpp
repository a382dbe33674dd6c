/*
 * Gives an actor its fighting side: stats, skills, weapon, buffs, damage and the search for a foe.
 * Setup runs from Init through Init_UnitSetting, which reads the tables and the actor type, to
 * After_UnitSetting, which builds the skills, takes up the weapon and fills the hit points. A hit
 * goes through TakeHit, which works out armor, buff and burn, and ends in TakeDamage, where hit
 * points fall and death is decided. UpdateStat is the shared step that brings totals, speed and
 * scale up to date after a change.
 */
#include "actors/AUnitActor.h"

#include "actors/body/MovementBase.h"
#include "actors/body/UActorRecoil.h"
#include "actors/colliders/AttackManage.h"
#include "actors/combat/HeroSkillBase.h"
#include "actors/combat/RunPerks.h"
#include "actors/events/AnimEventController.h"
#include "data/LocalPlayer.h"
#include "data/combat/HitData.h"
#include "data/helpers/ChanceFunctions.h"
#include "data/services/SoundManager.h"
#include "engine/physics/Physics.h"
#include "stages/GameSceneManager.h"
#include "ui/ingame/UIInGameManager.h"

REGISTER_COMPONENT(AUnitActor)

using GameDefine::Buff;
using GameDefine::Damage;
using GameDefine::RelicItem;

namespace {

// With 350 damage taken in the run, the relic adds 3 points of armor.
constexpr int DamageTakenPerArmorPoint = 100;
constexpr float BurnShare = 0.1f;
// Used in this class's TakeDamage; the hero's override doubles the damage for the same relic.
constexpr float DoubleDamageOnMonsters = 1.5f;
constexpr float HitSoundVolume = 0.8f;
// Far beyond the search reach, so the collider overlap is what limits the search. A large foe
// whose middle is 33 away still counts if its collider comes within 30.
constexpr float FarthestCandidate = 500;

/// The nearest living actor of another side whose collider is within reach, who is nearer than the limit and accepted.
template <class Accept>
AActorBase* FindNearestFoe(const AActorBase& inSeeker, float inReach, float inLimit, const Accept& inAccept) {
    AActorBase* nearest = nullptr;
    // Layers set in ignoreLayer are masked out, which is how the seeker's own side is passed over.
    for (const Collider* collider : Physics::OverlapSphere(inSeeker.Position(), inReach, ~inSeeker.ignoreLayer)) {
        AActorBase* actor = collider->Object().Get<AActorBase>();
        if (!actor || actor->IsDie() || !inAccept(*actor)) continue;
        // The limit shrinks to the best distance so far. Foes at 12, 8 and 10 are taken, taken and
        // passed over; on a tie the first one found stays.
        if (const float distance = Distance(inSeeker.Position(), actor->Position()); distance < inLimit) {
            nearest = actor;
            inLimit = distance;
        }
    }
    return nearest;
}

}  // namespace

void AUnitActor::Init() {
    AAnimActor::Init();
    unitBuff.SetInit(this);
    // A reused actor must not start out with the enemy of its last life.
    enemyActor = nullptr;
}

void AUnitActor::Init_UnitSetting(std::shared_ptr<UnitData> inUnitData) {
    AAnimActor::Init_UnitSetting(std::move(inUnitData));
    unitStat = GameStruct::UnitStat(unitTable);
    unitStat.AfterSetting();
    weaponTable = unitData->weaponData->weaponTable;
    // IsHero depends on this, and After_UnitSetting uses it to choose the kind of skill set.
    actorType = unitTable->unitType;
}

void AUnitActor::After_UnitSetting() {
    AAnimActor::After_UnitSetting();
    unitSkill = IsHero() ? std::make_unique<HeroSkillBase>() : std::make_unique<ActorSkillBase>();
    unitSkill->SetInit(this, unitData->skillIDList);
    unitSkill->AddSkill(weaponTable->skillIDList);
    // weaponTable already holds this row, so the call takes off the skills just added and puts
    // them back, this time with their clips and the weapon model.
    ChangeWeapon(unitData->weaponData->weaponTable->id);
    UpdateStat();
    // Filled last, because the maximum is known only after the weapon has been counted in.
    currentHp = unitStat.Hp();
}

void AUnitActor::UpdateDeltaTime(float inDelta) {
    unitSkill->UpdateActorSkill(inDelta);
    unitBuff.UpdateBuff(inDelta);
}

void AUnitActor::OnDestroy() {
    // Its blows still in use go back to the pool with it: a scene that goes without taking them back would leave them
    // striking in the name of an actor that is no more, and those that follow it would go with it.
    if (AttackManage::IsInit()) AttackManage::Instance().DeactiveAttacksOf(*this);
}

void AUnitActor::UpdateStat() {
    myMovement->UpdateMoveSpeed();
    unitSkill->UpdateStat();
    unitStat.SetWeaponAttackPower(*unitData->weaponData, actorType);
    unitStat.AfterSetting();
    // Starts from the table each time, so an override can multiply the scale without compounding
    // it.
    unitScale = unitTable->unitScale;
    Object().SetLocalScale(Vec3{unitScale});
}

void AUnitActor::ChangeWeapon(int inWeaponID) {
    const TWeapon* row = LocalPlayer::TableManager().weaponData[inWeaponID];
    // An unknown ID leaves the present weapon and its skills as they were.
    if (!row) return;

    // Old skills go before new ones come; the other way round, a skill that both weapons share
    // would be lost.
    if (weaponTable)
        for (int skillID : weaponTable->skillIDList) unitSkill->RemoveSkill(skillID);
    weaponTable = row;
    unitSkill->AddSkill(row->skillIDList);
    animEventContoller->AddAnimBySkillID(row->skillIDList);
    MakeWeapon(row);
    UpdateStat();
}

float AUnitActor::GetHpPer() const {
    return unitStat.Hp() > 0 ? float(currentHp) / float(unitStat.Hp()) : 0;
}

void AUnitActor::TakeHit(const HitPtr& inHitData) {
    myActorRecoil->PlayActorRecoil();

    int armor = unitStat.Armor();
    if (IsHero() && RunPerks::HasRelic(RelicItem::ArmorUpByDamage))
        armor += LocalPlayer::Run().reciveDamage / DamageTakenPerArmorPoint;
    inHitData->CalculDamage(this, armor);

    // The buff comes before the burn check, so a burn started by this very hit can add its share.
    // That share is taken from the damage before the relic boosts: 40 gives 4 extra.
    if (const Buff buff = inHitData->attackEvent->buff; buff != Buff::None) StartBuff(buff);
    if (unitBuff.IsBuff(Buff::Burn_1)) TakeAddDamage(RoundToInt(float(inHitData->damage) * BurnShare), Damage::Burn);

    int damage = inHitData->damage;
    AUnitActor& attacker = *inHitData->attackActor;
    if (attacker.IsHero()) {
        damage = RunPerks::BoostHeroDamage(damage, attacker, *this);
        RunPerks::RollHitRewards();
    }
    // If the burn has already killed the unit, this call does nothing, because TakeDamage turns
    // away the dead.
    TakeDamage(damage, inHitData->isCri ? Damage::Cri : Damage::Normal);

    SoundManager::Instance().PlaySound(GameSceneManager::Instance().hitSoundName, HitSoundVolume);
    // A trap is nothing to fight back against.
    if (!enemyActor && attacker.actorType != GameDefine::EActorType::Trap) enemyActor = &attacker;
}

void AUnitActor::TakeDamage(int inDamage, Damage inDamageType) {
    if (isDie || isImmune) return;
    // The fraction is dropped, so 15 becomes 22.
    if (RunPerks::HasRelic(RelicItem::DoubleDamage)) inDamage = int(float(inDamage) * DoubleDamageOnMonsters);

    currentHp -= inDamage;
    if (currentHp <= 0) DieActor();
    UIInGameManager::Instance().DamageHit(this, inDamage, inDamageType);
}

void AUnitActor::TakeHeal(int inHeal) {
    if (inHeal == 0 || isDie) return;
    // Healing stops at the maximum, but the display gets the full amount: 30 on a unit at 90 of
    // 100 leaves 100 and shows 30.
    currentHp = std::min(currentHp + inHeal, unitStat.Hp());
    UIInGameManager::Instance().Heal(this, inHeal);
}

void AUnitActor::StartBuff(Buff inBuff) {
    if (!StaticFunction::IsGoodBuff(inBuff)) {
        using enum GameDefine::WeaponCube;
        // The buff lands when the roll is not below the resistance, so cubes that add to the roll
        // wear a monster's resistance down. Against 0.3, a roll of 0.25 is resisted, but with 0.1
        // from cubes it becomes 0.35 and lands.
        float roll = Random::Range(0.0f, 1.0f);
        if (!IsHero())
            for (const auto cube : {Shaman_1, Shaman_2, Shaman_3}) roll += RunPerks::CubeValue(cube);

        // Comes before the resistance check, so a boss shows as immune here whatever the roll.
        if (inBuff == Buff::Addiction_1 && unitTable->unitType == GameDefine::EActorType::Boss)
            return UIInGameManager::Instance().ShowActorState(this, GameDefine::StateHudType::IMMUNE);
        if (roll < unitStat.ResistDebuff() || unitBuff.IsBuff(Buff::DebuffImmune) ||
            unitBuff.IsBuff(Buff::DebuffImmune_2))
            return UIInGameManager::Instance().ShowActorState(this, GameDefine::StateHudType::Resist);
    }
    unitBuff.StartBuff(inBuff);
}

AActorBase* AUnitActor::GetEnemey() {
    if (enemyActor && enemyActor->IsDie()) enemyActor = nullptr;
    return enemyActor;
}

AActorBase* AUnitActor::FindDetectEnemey() const {
    return FindNearestFoe(*this, checkEnemeyDistance, FarthestCandidate, [](const AActorBase&) { return true; });
}

AActorBase* AUnitActor::FindInFrontOfTheEnemy() const {
    // The limit equals the reach, so unlike in FindDetectEnemey the foe's middle must also be
    // nearer than 25. The angle is measured to either side, which makes the cone 50 degrees wide.
    return FindNearestFoe(*this, checkFrontEnemyDistance, checkFrontEnemyDistance, [&](const AActorBase& inActor) {
        return Angle(GetActorForward(), inActor.Position() - Position()) < checkFrontEnemyRadius;
    });
}
