#pragma once

#include <vector>

#include "engine/core/Math.h"

enum class CellType { Unknown, Room, Corridor, CorridorPadding };

/// A rectangle of the dungeon, in grid units. Cells never overlap.
struct DungeonCell {
    int id = 0;
    CellType type = CellType::Unknown;
    Vec3i location{0};  // the corner of least x and z
    Vec3i size{0};

    Vec3 Center() const { return Vec3(location) + Vec3(size.x, 0, size.z) * 0.5f; }
};

struct DungeonConfig {
    int cellCount = 60;  // each 15 add a room to the three that every dungeon has
    int seed = 0;
    Vec3 gridCellSize{10, 10, 10};
};

/// A laid-out dungeon: at least three rooms, and every cell reachable.
struct GridModel {
    static GridModel Generate(const DungeonConfig& inConfig);

    /// The two rooms with the longest way between them.
    std::vector<DungeonCell> FindFurthestRooms() const;
    Vec3 GridToWorld(const Vec3& inGridPoint) const { return inGridPoint * config.gridCellSize; }

    DungeonConfig config;
    std::vector<DungeonCell> cells;
};
