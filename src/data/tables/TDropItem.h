#pragma once

#include "data/csv/CsvTableBase.h"

/// One possible drop of a dead monster.
struct TDropItem final : CsvTableBase {
    int itemID = 0;
    int ItemAmount = 0;
    int itemPer = 0;  // chance in thousandths

    FIELDS_WITH_BASE(CsvTableBase, itemID, ItemAmount, itemPer)
};
