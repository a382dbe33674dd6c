#pragma once

#include "actors/AAnimActor.h"
#include "actors/combat/ActorBuffBase.h"
#include "actors/combat/ActorSkillBase.h"
#include "data/combat/UnitStat.h"

/// An actor that fights: stats, skills, buffs, hit points and an enemy.
class AUnitActor : public AAnimActor {
public:
    static constexpr float checkFrontEnemyDistance = 25;
    static constexpr float checkEnemeyDistance = 30;
    static constexpr float checkFrontEnemyRadius = 25;  // degrees to either side

    void Init() override;
    void Init_UnitSetting(std::shared_ptr<UnitData> inUnitData) override;
    void After_UnitSetting() override;
    void UpdateDeltaTime(float inDelta) override;
    void OnDestroy() override;
    float MoveSpeed() const override { return unitStat.MoveSpeed(); }

    virtual void UpdateStat();
    void ChangeWeapon(int inWeaponID);
    int& CurrentHp() { return currentHp; }
    float GetHpPer() const;
    bool IsHero() const { return actorType == GameDefine::EActorType::Hero; }

    // Being hurt and healed
    void TakeHit(const HitPtr& inHitData) override;
    virtual void TakeDamage(int inDamage, GameDefine::Damage inDamageType);
    /// Damage that is no hit: burns, poison and shocks.
    void TakeAddDamage(int inDamage, GameDefine::Damage inDamageType) { TakeDamage(inDamage, inDamageType); }
    void TakeHeal(int inHeal);
    /// A harmful buff must first get past the unit's resistance.
    virtual void StartBuff(GameDefine::Buff inBuff);

    // The enemy
    virtual void SetTargetEnemy(AActorBase* inTarget) { enemyActor = inTarget; }
    /// Forgets an enemy that has died.
    virtual AActorBase* GetEnemey();
    AActorBase* FindDetectEnemey() const;
    AActorBase* FindInFrontOfTheEnemy() const;

    GameStruct::UnitStat unitStat;
    std::unique_ptr<ActorSkillBase> unitSkill = std::make_unique<ActorSkillBase>();
    ActorBuffBase unitBuff;
    int currentHp = 0;
    Ref<AActorBase> enemyActor;
    const TWeapon* weaponTable = nullptr;

    COMPONENT(AUnitActor, AAnimActor)
};
