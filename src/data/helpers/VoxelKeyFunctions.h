#pragma once

#include <string>
#include <vector>

#include "data/records/VoxelData.h"

// A voxel key is palette id * 1000000 + part * 100000 + position index.
namespace StaticFunction {

inline constexpr int KeyColorStep = 1'000'000;
inline constexpr int KeyPartStep = 100'000;

/// A colour outside the palette is stored as colour 1.
int CalculVoxelKey(const VoxelData& inVoxel);
/// A palette id that does not exist reads as colour 1.
VoxelData CalculKeyToVoxel(int inKey);

constexpr int GetKeyToColorID(int inKey) {
    return inKey / KeyColorStep;
}
constexpr int GetKeyToType(int inKey) {
    return inKey % KeyColorStep / KeyPartStep;
}
constexpr int GetKeyToPosIndex(int inKey) {
    return inKey % KeyPartStep;
}

/// The whole text of a model table that holds these keys.
std::string MakeModelTableText(const std::vector<int>& inKeys);

}  // namespace StaticFunction
