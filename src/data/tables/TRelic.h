#pragma once

#include <string>

#include "data/GameDefine.h"
#include "data/csv/CsvTableBase.h"

/// A relic that a run can hold.
struct TRelic final : CsvTableBase {
    int itemName = 0;  // text id
    std::string itemImg;
    std::string itemDesc;  // plain text, not a text id
    GameDefine::RelicItem relicType{};

    FIELDS_WITH_BASE(CsvTableBase, itemName, itemImg, itemDesc, relicType)
};
