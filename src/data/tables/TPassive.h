#pragma once

#include <map>
#include <string>

#include "data/GameDefine.h"
#include "data/csv/CsvTableBase.h"
#include "data/tables/TPassiveLevelUp.h"

/// A passive that is levelled during a run; there is one row per type.
struct TPassive final : CsvTableBase {
    void AfterParse() override;

    GameDefine::PassiveType passiveType{};
    std::string passiveImg;
    int passiveName = 0;                        // text id
    int passiveDesc = 0;                        // text id
    GameDefine::PassiveType openPassiveType{};  // the passive that opens this one, Max for none
    int openLevel = 0;

    // Derived by AfterParse
    int maxLevel = 0;
    std::map<int, const TPassiveLevelUp*> levelUpTable;  // by level, like the maps below
    std::map<int, int> levelUpNeedCube;
    std::map<int, int> levelUpNeedPoint;
    std::map<int, float> levelUpValue;

    FIELDS_WITH_BASE(CsvTableBase, passiveType, passiveImg, passiveName, passiveDesc, openPassiveType, openLevel)
};
