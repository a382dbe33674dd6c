#pragma once

#include "data/csv/CsvTableBase.h"
#include "engine/core/Math.h"

/// A colour of the voxel palette.
struct TColor final : CsvTableBase {
    Color32 GetColor() const;

    int colorR = 0;
    int colorG = 0;
    int colorB = 0;

    FIELDS_WITH_BASE(CsvTableBase, colorR, colorG, colorB)
};
