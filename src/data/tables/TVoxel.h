#pragma once

#include "data/GameDefine.h"
#include "data/csv/CsvTableBase.h"
#include "data/records/VoxelData.h"
#include "engine/core/Math.h"

/// One voxel of a model table.
struct TVoxel final : CsvTableBase {
    void AfterParse() override;
    VoxelData GetVoxel() const;

    int voxelKey = 0;

    // Derived by AfterParse
    int posIndex = 0;
    int colorID = 0;  // as the key has it, even when the palette lacks it
    Color32 color{255, 255, 255, 255};
    GameDefine::EPartsType partsType{};

    FIELDS_WITH_BASE(CsvTableBase, voxelKey)
};
