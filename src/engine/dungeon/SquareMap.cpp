/*
 * Paints the grid's cells onto a flat array of squares, so that asking what lies on a square takes
 * one lookup instead of a search through the cells.
 */
#include "engine/dungeon/SquareMap.h"

SquareMap::SquareMap(const GridModel& inModel) {
    Vec3i first{0}, end{0};
    for (const DungeonCell& cell : inModel.cells) {
        first = glm::min(first, cell.location);
        end = glm::max(end, cell.location + cell.size);
    }
    // The bounds start out at 0, so the origin is inside them too: a lone cell from x = 2 to 6
    // gives low.x = -3 and size.x = 12.
    low = Vec2i{first.x, first.z} - Margin;
    size = Vec2i{end.x, end.z} + Margin - low;

    squares.resize(size_t(size.x) * size.y, CellType::Unknown);
    // Where cells overlap, the later one in the list wins.
    for (const DungeonCell& cell : inModel.cells)
        for (int y = cell.location.z - low.y; y < cell.location.z - low.y + cell.size.z; ++y)
            std::fill_n(squares.begin() + y * size.x + (cell.location.x - low.x), cell.size.x, cell.type);
}

CellType SquareMap::At(Vec2i inSquare) const {
    const Vec2i at = inSquare - low;
    return at.x < 0 || at.y < 0 || at.x >= size.x || at.y >= size.y ? CellType::Unknown : squares[at.y * size.x + at.x];
}

bool SquareMap::HasFloorWithin(Vec2i inSquare, int inReach) const {
    for (int y = -inReach; y <= inReach; ++y)
        for (int x = -inReach; x <= inReach; ++x)
            if (IsFloor(inSquare + Vec2i{x, y})) return true;
    return false;
}
