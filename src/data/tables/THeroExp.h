#pragma once

#include "data/csv/CsvTableBase.h"

/// One hero level of a run.
struct THeroExp final : CsvTableBase {
    int level = 0;
    int nextLevelExp = 0;  // the run's total experience at which the level is left

    FIELDS_WITH_BASE(CsvTableBase, level, nextLevelExp)
};
