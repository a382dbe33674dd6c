/*
 * Holds an attack, armor and hp value for combat and the same three for guard, so one row serves
 * both uses.
 */
#pragma once

#include "data/csv/CsvTableBase.h"

/// One seal-stone level; the id is the level.
struct TMindStone final : CsvTableBase {
    float combatAttackPer = 0;
    float combatArmorPer = 0;
    float combatHpPer = 0;
    float guardAttackPer = 0;
    float guardArmorPer = 0;
    float guardHpPer = 0;

    FIELDS_WITH_BASE(CsvTableBase, combatAttackPer, combatArmorPer, combatHpPer, guardAttackPer, guardArmorPer,
                     guardHpPer)
};
