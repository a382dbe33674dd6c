#pragma once

#include "data/GameDefine.h"
#include "data/csv/CsvTableBase.h"

/// One level of one permanent hero-growth stat.
struct THeroGrowthLevelUp final : CsvTableBase {
    GameDefine::GrowthType growthType{};
    int level = 0;
    int needStone = 0;
    int needSilverCube = 0;  // 0 means that the level costs gold cubes
    int needGoldCube = 0;
    float value = 0;

    FIELDS_WITH_BASE(CsvTableBase, growthType, level, needStone, needSilverCube, needGoldCube, value)
};
