#pragma once

#include <string>
#include <vector>

#include "data/GameDefine.h"
#include "data/csv/CsvTableBase.h"

/// A weapon. A dropped one rolls its own stats around these.
struct TWeapon final : CsvTableBase {
    void AfterParse() override;

    std::string skillIDs;    // ids separated by "_"
    int weaponName = 0;      // text id
    std::string weaponDesc;  // plain text, not a text id
    std::string weaponImg;
    std::string weaponPath;  // its template under Weapon/
    int attackDamage = 0;
    float attackSpeed = 0;
    float attackDamagePer = 0;
    float attackRange = 0;
    float criticalPer = 0;
    GameDefine::Buff buff{};  // icon on the info card
    GameDefine::Grade grade{};
    GameDefine::WeaponType weaponType{};

    // Derived by AfterParse
    std::vector<int> skillIDList;

    FIELDS_WITH_BASE(CsvTableBase, skillIDs, weaponName, weaponDesc, weaponImg, weaponPath, attackDamage, attackSpeed,
                     attackDamagePer, attackRange, criticalPer, buff, grade, weaponType)
};
