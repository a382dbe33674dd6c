/*
 * Fills a weapon in up to three layers: the values of its table row, random rolls for a drop, and
 * the account's collection bonus. The rolls add to the row's values and so have to follow them.
 * The bonus goes into fields of its own, which the getters add on reading. A number is taken from
 * the UID counter even for an unknown id, whose values all stay zero.
 */
#include "data/records/WeaponData.h"

#include "data/LocalPlayer.h"
#include "engine/core/Random.h"

namespace {

constexpr float RollStep = 0.05f;

/// A whole number of steps either way.
float RollSteps(int inMostSteps) {
    // The upper bound is exclusive, hence the + 1: RollSteps(3) gives -0.15 to 0.15 in steps of
    // 0.05.
    return RollStep * Random::Range(-inMostSteps, inMostSteps + 1);
}

}  // namespace

WeaponData::WeaponData(int inWeaponID, bool isDropItem, bool isWeaponReward)
    : weaponUID(WeaponUIDCount++), weaponTable(LocalPlayer::TableManager().weaponData[inWeaponID]) {
    if (!weaponTable) return;
    SetDefaultWeapon();
    if (isDropItem) SetDropWeapon();
    if (isWeaponReward) SetWeaponRewardData();
}

void WeaponData::SetDefaultWeapon() {
    attackDamage = weaponTable->attackDamage;
    attackSpeed = weaponTable->attackSpeed;
    attackDamagePer = weaponTable->attackDamagePer;
    attackRange = weaponTable->attackRange;
    criticalPer = weaponTable->criticalPer;
}

void WeaponData::SetDropWeapon() {
    constexpr int SpreadPerGrade = 30;
    constexpr int DropBonus = 3;
    const int grade = static_cast<int>(weaponTable->grade);
    attackDamage += Random::Range(0, SpreadPerGrade * grade);
    attackDamage += grade * Random::Range(4, 7) + DropBonus;
    attackSpeed += RollSteps(3);
    attackDamagePer += RollSteps(3);
    attackRange += RollSteps(3);
    criticalPer += RollSteps(2);
    // The + 1 gives a dropped weapon at least one slot, and at most MaxWeaponSlotCount.
    cubeSlotCount = Random::Range(0, GameDefine::MaxWeaponSlotCount) + 1;
}

void WeaponData::SetWeaponRewardData() {
    using enum GameDefine::WeaponRewardType;
    using GameDefine::WeaponType;
    // Each row refers to a bonus field of this very weapon, so the table cannot be made static: it
    // would keep pointing at the first weapon.
    const struct {
        WeaponType weaponType;
        GameDefine::WeaponRewardType reward;
        float& bonus;
    } rewards[] = {
        {WeaponType::Sword, SwordAttack, addAttackPer},
        {WeaponType::Sword, SwordRange, addAttackRange},
        {WeaponType::Dagger, DaggerAttack, addAttackPer},
        {WeaponType::Dagger, DaggerAttackRange, addAttackRange},
        {WeaponType::GreateSword, GreateSwordAttack, addAttackPer},
        {WeaponType::GreateSword, GreateSwordAttackSpeed, addAttackSpeed},
        {WeaponType::Bow, BowAttackRange, addAttackRange},
        {WeaponType::Bow, BowAttackSpeed, addAttackSpeed},
        {WeaponType::GreateAxe, TwoAxeAttackRange, addAttackRange},
        {WeaponType::GreateAxe, TwoAxeAttackSpeed, addAttackSpeed},
        {WeaponType::Staff, StaffAttack, addAttackPer},
        {WeaponType::Staff, StaffAttackRange, addAttackRange},
    };
    const auto& levels = LocalPlayer::GamePlayInfo().weaponCollectionLevel;
    // A weapon type has two rows, and both apply. At collection level 2 a row adds twice
    // WeaponCollectRewardValue, at level 0 nothing.
    for (const auto& [weaponType, reward, bonus] : rewards)
        if (weaponType == weaponTable->weaponType) bonus += GameDefine::WeaponCollectRewardValue * levels[reward];
}
