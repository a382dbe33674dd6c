#pragma once

#include "data/GameDefine.h"
#include "data/csv/CsvTableBase.h"

/// One level of one passive.
struct TPassiveLevelUp final : CsvTableBase {
    GameDefine::PassiveType passiveType{};
    int level = 0;
    int needPoint = 0;
    int needCube = 0;  // paid in run gold
    float value = 0;

    FIELDS_WITH_BASE(CsvTableBase, passiveType, level, needPoint, needCube, value)
};
