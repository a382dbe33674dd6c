#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "voxel/volume/TesseloPoint.h"
#include "voxel/volume/Voxel.h"

/// The stored form of a frame: one GZip member of six bytes a voxel, x outermost and z innermost.
namespace Tesselo::VoxelCompression {

/// Throws std::runtime_error when the voxels do not fill the grid.
std::vector<std::uint8_t> Compress(const VoxelArray& inVoxels, TesseloPoint inSize);

/// Missing voxels come out empty and surplus ones are ignored. Throws std::runtime_error on a damaged stream.
VoxelArray Decompress(std::span<const std::uint8_t> inBytes, TesseloPoint inSize);

}  // namespace Tesselo::VoxelCompression
