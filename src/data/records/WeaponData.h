#pragma once

#include <cstdint>

struct TWeapon;

/// One weapon in somebody's hands: a table row with values of its own.
class WeaponData {
public:
    /// A dropped weapon rolls its values; `isWeaponReward` adds the collection bonus as it stands now.
    WeaponData(int inWeaponID, bool isDropItem, bool isWeaponReward);

    float AttackDamagePer() const { return attackDamagePer + addAttackPer; }
    float AttackSpeed() const { return attackSpeed + addAttackSpeed; }
    float AttackRange() const { return attackRange + addAttackRange; }

    int64_t weaponUID;
    const TWeapon* weaponTable;  // null for an unknown id; such a weapon must not be equipped
    int cubeSlotCount = 0;
    int attackDamage = 0;
    float attackDamagePer = 0;
    float attackSpeed = 0;
    float attackRange = 0;
    float criticalPer = 0;

    // The collection bonus
    float addAttackPer = 0;
    float addAttackRange = 0;
    float addAttackSpeed = 0;

private:
    void SetDefaultWeapon();
    void SetDropWeapon();
    void SetWeaponRewardData();

    static inline int64_t WeaponUIDCount = 1;
};
