#pragma once

#include "data/GameDefine.h"

class WeaponData;
struct TUnit;

namespace GameStruct {

/// An actor's stats, kept in parts by where they come from. Set the parts in the order they are listed, since later
/// ones read earlier ones, and then call AfterSetting.
struct UnitStat {
    UnitStat() = default;
    explicit UnitStat(const TUnit* inUnitTable) { SetUnitStat(inUnitTable); }

    void SetUnitStat(const TUnit* inUnitTable);
    void SetLevelUpPassiveStat();
    void SetWeaponAttackPower(const WeaponData& inWeaponData, GameDefine::EActorType inActorType);
    void SetWeaponCubeRelicStat();
    void SetMindStoneStat();
    void SetAccStat();
    void SetHeroGrowthStat();
    void AfterSetting();

    int AttackPower() const { return totalAttackPower; }
    float AttackSpeed() const { return totalAttackSpeed; }
    float CriRate() const { return totalCriRate; }
    float CriPower() const { return totalCriPower; }
    int Hp() const { return totalHp; }
    int Armor() const { return totalArmor; }
    float MoveSpeed() const { return totalMoveSpeed; }
    float Evoid() const { return evoid + levelUpEvoid + relicEvoid; }
    float RecoveryStemina() const { return totalRecoveryStemina; }
    float MaxStemina() const { return GameDefine::MaxStemina + levelUpMaxStemina; }
    float ResistDebuff() const { return resistDebuff + levelUpResistDebuff; }
    float ReduceCoolTime() const { return totalReduceCoolTime; }
    float AttackRange() const { return totalAttackRange; }
    int PassiveDeathHeal() const { return passiveDeathHeal; }

    // The unit row
    const TUnit* unitTable = nullptr;
    int attackPower = 0;
    float attackSpeed = 0;
    float criRate = 0;
    float criPower = 0;
    int hp = 0;
    int armor = 0;
    float moveSpeed = 0;
    float evoid = 0;
    float recoveryStemina = 0;
    float resistDebuff = 0;
    float reduceCoolTime = 0;
    int EndureHit = 0;
    float unitAttackRange = 0;

    // Passives
    int levelUpAttackPower = 0;
    float levelUpAttackSpeed = 0;
    float levelUpCriRate = 0;
    float levelUpCriPower = 0;
    int levelUpHp = 0;
    int levelUpArmor = 0;
    float levelUpMoveSpeed = 0;
    float levelUpEvoid = 0;
    float levelUpRecoveryStemina = 0;
    float levelUpMaxStemina = 0;
    float levelUpResistDebuff = 0;
    float levelUpCoolTime = 0;

    // The weapon
    int weaponAttackPower = 0;
    float weaponPer = 0;  // damage factor
    float weaponAttackSpeed = 0;
    float weaponCriPer = 0;
    float weaponAttackRange = 0;

    // Weapon cubes and relics
    int weaponCubeAttackPower = 0;
    float weaponCubeCriPer = 0;
    float weaponCubeCriPower = 0;
    float relicMoveSpeed = 0;
    float relicEvoid = 0;

    // Seal stones; the hero writes the two skill factors itself
    int mindStoneHp = 0;
    int mindStoneArmor = 0;
    float redSkillDamagePer = 0;
    float blueSkillDamagePer = 0;

    // Accessories
    float accAttackSpeed = 0;
    int accHp = 0;
    float accMoveSpeed = 0;
    float accCoolTime = 0;
    float accAttackRange = 0;

    // Hero growth, all as shares
    float heroGrowthAddAttackPower = 0;
    float heroGrowthAddAttackSpeed = 0;
    float heroGrowthCriper = 0;
    float heroGrowtHpPer = 0;
    float heroGrowthArmorPer = 0;
    float heroGrowthMoveSpeed = 0;
    float heroGrowthCoolTimePer = 0;

    // Final values
    int totalAttackPower = 0;
    float totalAttackSpeed = 0;
    float totalCriRate = 0;
    float totalCriPower = 0;
    int totalHp = 0;
    int totalArmor = 0;
    float totalMoveSpeed = 0;
    float totalRecoveryStemina = 0;
    float totalReduceCoolTime = 0;
    float totalAttackRange = 0;
    int passiveDeathHeal = 0;  // hit points regained per kill
};

}  // namespace GameStruct
