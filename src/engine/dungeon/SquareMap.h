#pragma once

#include <vector>

#include "engine/dungeon/GridModel.h"

/// A dungeon square by square. A square's x and y are the grid's x and z, so north is +y.
class SquareMap {
public:
    static constexpr int Margin = 3;  // squares kept around the floor
    /// North, east, south and west: side n is n quarter turns from +z.
    static constexpr Vec2i Sides[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

    explicit SquareMap(const GridModel& inModel);

    /// CellType::Unknown where there is no floor.
    CellType At(Vec2i inSquare) const;
    bool IsFloor(Vec2i inSquare) const { return At(inSquare) != CellType::Unknown; }
    bool HasWall(Vec2i inSquare, int inSide) const { return IsFloor(inSquare) && !IsFloor(inSquare + Sides[inSide]); }
    bool HasFloorWithin(Vec2i inSquare, int inReach) const;

    template <class Visitor>
    void ForEachSquare(Visitor&& inVisit) const {
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) inVisit(low + Vec2i{x, y});
    }

private:
    Vec2i low{0}, size{0};
    std::vector<CellType> squares;
};
