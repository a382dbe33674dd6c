#pragma once

#include <string>
#include <vector>

#include "data/GameDefine.h"
#include "data/csv/CsvTableBase.h"

/// Five weapons that together give a lasting bonus to one weapon type.
struct TWeaponCollection final : CsvTableBase {
    void AfterParse() override;

    std::string rewardName;  // plain text, not a text id; \n breaks its line
    int ItemID_1 = 0;
    int ItemID_2 = 0;
    int ItemID_3 = 0;
    int ItemID_4 = 0;
    int ItemID_5 = 0;
    GameDefine::WeaponRewardType rewardType{};

    // Derived by AfterParse
    std::vector<int> needIDs;  // the five ids, zeros included

    FIELDS_WITH_BASE(CsvTableBase, rewardName, ItemID_1, ItemID_2, ItemID_3, ItemID_4, ItemID_5, rewardType)
};
