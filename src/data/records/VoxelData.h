#pragma once

#include "data/GameDefine.h"
#include "engine/core/Math.h"

/// One coloured voxel of one body part: a voxel key, unpacked.
struct VoxelData {
    int ToVoxelKey() const;

    Color32 color{255, 255, 255, 255};
    int posIndex = 0;  // index into the part's voxel array
    GameDefine::EPartsType partType{};
};
