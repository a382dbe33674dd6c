#pragma once

#include <string>
#include <vector>

#include "data/GameDefine.h"
#include "data/csv/CsvTableBase.h"

/// The hero, a monster, a trap or a talking figure.
struct TUnit final : CsvTableBase {
    void AfterParse() override;

    int unitName = 0;  // text id
    GameDefine::EActorType unitType{};
    std::string modelPath;  // its table under Table/Model/
    std::string aiPath;     // its graph under AI/
    int accID = 0;          // the accessory that a monster wears
    float unitScale = 0;
    float moveSpeed = 0;
    int attackPower = 0;
    float attackSpeed = 0;
    float criRate = 0;
    float criPower = 0;
    int hp = 0;
    int armor = 0;
    int endureHit = 0;
    float attackRange = 0;
    float resistDebuff = 0;
    float reduceCoolTime = 0;
    float steminaRecovery = 0;
    float evoid = 0;
    int category = 0;  // the kill collection it counts toward, 0 for none
    std::string idleAnimName;
    std::string runAnimName;
    std::string showUpAnimName;
    int weaponID = 0;
    std::string skillID;  // ids separated by "_"

    // Derived by AfterParse
    std::vector<int> skillIDList;

    FIELDS_WITH_BASE(CsvTableBase, unitName, unitType, modelPath, aiPath, accID, unitScale, moveSpeed, attackPower,
                     attackSpeed, criRate, criPower, hp, armor, endureHit, attackRange, resistDebuff, reduceCoolTime,
                     steminaRecovery, evoid, category, idleAnimName, runAnimName, showUpAnimName, weaponID, skillID)
};
