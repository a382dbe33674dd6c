#pragma once

#include <string>

#include "data/GameDefine.h"
#include "data/csv/CsvTableBase.h"

/// Anything that can drop or be sold.
struct TItem final : CsvTableBase {
    int itemName = 0;  // text id
    std::string itemImg;
    GameDefine::ItemType itemType{};
    std::string itemData;  // a random weapon's chest grade, or a seal stone's index

    FIELDS_WITH_BASE(CsvTableBase, itemName, itemImg, itemType, itemData)
};
