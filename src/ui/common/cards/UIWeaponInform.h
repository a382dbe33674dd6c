#pragma once

#include "engine/scene/Component.h"

class Label;
class Sprite;
class WeaponData;
struct TWeapon;

/// Describes a weapon, as the table has it or as somebody holds it. Every widget is optional.
class UIWeaponInform final : public Component {
public:
    void SetWeaponInform(int inWeaponID);
    /// Without a row the card stays as it is.
    void SetWeaponInform(const TWeapon* inWeapon);
    void SetWeaponInform(const WeaponData& inWeaponData);

    const TWeapon* weaponTable = nullptr;

private:
    /// The factors are 1 for 100 %, and include their bonuses.
    struct Values {
        int attackDamage = 0;
        float criticalPer = 0;
        float attackDamagePer = 1, attackSpeed = 1, attackRange = 1;
        float addAttackPer = 0, addAttackSpeed = 0, addAttackRange = 0;
        int slotCount = 0;
    };

    void SetInform(const Values& inValues);

    Ref<Sprite> weaponIcon, weaponBuffIcon;
    Ref<Sprite> gradeFrame;  // tinted by the weapon's grade
    Ref<Label> weaponName, weaponDesc, weaponType, weaponSlotCount, weaponCriPer;
    Ref<Label> weaponAttackPower, weaponAttackPowerPer, weaponAttackSpeed, weaponAttackRange;

    COMPONENT(UIWeaponInform, Component, weaponIcon, weaponBuffIcon, gradeFrame, weaponName, weaponDesc, weaponType,
              weaponSlotCount, weaponCriPer, weaponAttackPower, weaponAttackPowerPer, weaponAttackSpeed,
              weaponAttackRange)
};
