#pragma once

#include "data/csv/CsvTableBase.h"

/// A kill collection.
struct TUnitCollection final : CsvTableBase {
    int category = 0;  // a TUnit category
    int maxCount = 0;  // kills that complete it

    FIELDS_WITH_BASE(CsvTableBase, category, maxCount)
};
