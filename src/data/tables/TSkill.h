#pragma once

#include <string>

#include "data/GameDefine.h"
#include "data/csv/CsvTableBase.h"

/// A skill of the hero or of a monster.
struct TSkill final : CsvTableBase {
    GameDefine::SkillType skillType{};
    GameDefine::SkillColor skillColor{};
    GameDefine::AttackType attackType{};
    int category = 0;        // id of the skill whose collection it counts toward
    int skillName = 0;       // text id
    int skillDesc = 0;       // text id
    std::string actionName;  // its clip and action file
    float attackRange = 0;
    float coolTime = 0;  // seconds
    float damagePer = 0;
    float needStemina = 0;
    std::string skillImg;
    int damage = 0;  // this and the next three are the rating bars of the info card
    int holding = 0;
    int roundUp = 0;
    int delay = 0;
    GameDefine::Buff buff{};  // for the info card only; a hit's buffs come from its attack event
    GameDefine::Buff buff2{};

    FIELDS_WITH_BASE(CsvTableBase, skillType, skillColor, attackType, category, skillName, skillDesc, actionName,
                     attackRange, coolTime, damagePer, needStemina, skillImg, damage, holding, roundUp, delay, buff,
                     buff2)
};
