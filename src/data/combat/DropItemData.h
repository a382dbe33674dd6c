#pragma once

#include <string>

#include "data/GameDefine.h"

namespace GameStruct {

/// One drop, with every random choice already made.
struct DropItemData {
    GameDefine::ItemType itemType{};
    int itemID = 0;  // a row of the weapon, skill, relic, cube or item table, as the type says
    std::string itemImg;
    std::string itemName;
    int itemAmount = 1;
};

}  // namespace GameStruct
