/*
 * Decodes a voxel's key once after parsing and keeps the parts as fields, while GetVoxel decodes
 * it anew at each call.
 */
#include "data/tables/TVoxel.h"

#include "data/helpers/VoxelKeyFunctions.h"

void TVoxel::AfterParse() {
    const VoxelData voxel = GetVoxel();
    posIndex = voxel.posIndex;
    colorID = StaticFunction::GetKeyToColorID(voxelKey);
    color = voxel.color;
    partsType = voxel.partType;
}

VoxelData TVoxel::GetVoxel() const {
    return StaticFunction::CalculKeyToVoxel(voxelKey);
}
