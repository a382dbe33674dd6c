/*
 * Packs a voxel back into its integer key through StaticFunction::CalculVoxelKey.
 */
#include "data/records/VoxelData.h"

#include "data/helpers/VoxelKeyFunctions.h"

int VoxelData::ToVoxelKey() const {
    return StaticFunction::CalculVoxelKey(*this);
}
