#pragma once

#include <string>

#include "data/GameDefine.h"
#include "data/tables/TPassive.h"

/// Where the run stands with one passive.
struct PassiveStanding {
    explicit PassiveStanding(GameDefine::PassiveType inType);

    bool IsMaxLevel() const { return level >= table.maxLevel; }
    bool IsLocked() const;
    // Of the next level, so not at the maximum. The points must be free, but only one is used.
    int NeedGold() const { return table.levelUpNeedCube.at(level + 1); }
    int NeedPoint() const { return table.levelUpNeedPoint.at(level + 1); }
    std::string EffectText(int inLevel) const;

    const TPassive& table;
    const int level;
};
