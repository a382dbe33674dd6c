#pragma once

#include "data/csv/CsvTableBase.h"

/// A skill that joins the hero's pool once enough of its category have been found.
struct TSkillCollection final : CsvTableBase {
    int skillID = 0;
    int maxCount = 0;

    FIELDS_WITH_BASE(CsvTableBase, skillID, maxCount)
};
