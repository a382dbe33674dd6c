#pragma once

#include <map>
#include <string>

#include "data/GameDefine.h"
#include "data/csv/CsvTableBase.h"
#include "data/tables/THeroGrowthLevelUp.h"

/// The cube price of one hero-growth level.
struct GrowthNeedCube {
    GameDefine::ItemType cubeType = GameDefine::ItemType::SilverCube;
    int cubeCount = 0;
};

/// A permanent hero-growth stat; there is one row per type.
struct THeroGrowth final : CsvTableBase {
    void AfterParse() override;

    int growthName = 0;      // text id
    int growthDescDesc = 0;  // text id
    std::string imgName;
    GameDefine::GrowthType growthType{};

    // Derived by AfterParse
    int maxLevel = 0;
    std::map<int, const THeroGrowthLevelUp*> levelUpTable;  // by level, like the maps below
    std::map<int, GrowthNeedCube> levelUpNeedCube;
    std::map<int, int> levelUpNeedStone;
    std::map<int, float> levelUpValue;  // also holds level 0

    FIELDS_WITH_BASE(CsvTableBase, growthName, growthDescDesc, imgName, growthType)
};
