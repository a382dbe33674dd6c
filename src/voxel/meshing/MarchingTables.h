#pragma once

#include <array>
#include <cstdint>

/// The classic marching-cubes tables. Bit k of a cube index marks corner k as solid.
namespace Tesselo::MarchingTables {

inline constexpr int CornerCount = 8;
inline constexpr int EdgeCount = 12;
inline constexpr int CaseCount = 256;
inline constexpr int EndOfRow = -1;

inline constexpr int cornerOffsets[CornerCount][3] = {{0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {0, 0, 0},
                                                      {0, 1, 1}, {1, 1, 1}, {1, 1, 0}, {0, 1, 0}};
inline constexpr int edgeCorners[EdgeCount][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                                  {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};

/// Up to five triangles as three edges each, padded with EndOfRow.
using TriangleRow = std::array<std::int8_t, 16>;

/// Bit e is set when the surface cuts edge e.
extern const std::array<int, CaseCount> edgeTable;
extern const std::array<TriangleRow, CaseCount> triTable;

}  // namespace Tesselo::MarchingTables
