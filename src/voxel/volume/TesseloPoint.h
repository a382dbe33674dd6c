#pragma once

#include <algorithm>
#include <cstddef>

#include "engine/core/Math.h"

namespace Tesselo {

/// A position in a voxel grid, a chunk coordinate, or a grid's size.
struct TesseloPoint {
    int X = 0;
    int Y = 0;
    int Z = 0;

    TesseloPoint() = default;
    TesseloPoint(int inX, int inY, int inZ) : X(inX), Y(inY), Z(inZ) {}
    /// Truncates toward zero.
    explicit TesseloPoint(Vec3 inVector)
        : X(static_cast<int>(inVector.x)), Y(static_cast<int>(inVector.y)), Z(static_cast<int>(inVector.z)) {}

    Vec3 ToVector() const { return Vec3(X, Y, Z); }
    int& operator[](int inAxis) { return inAxis == 0 ? X : inAxis == 1 ? Y : Z; }
    int operator[](int inAxis) const { return inAxis == 0 ? X : inAxis == 1 ? Y : Z; }
    bool operator==(const TesseloPoint&) const = default;

    // As the size of a grid.
    std::size_t Count() const { return static_cast<std::size_t>(X) * Y * Z; }
    bool Contains(TesseloPoint inCell) const {
        return inCell.X >= 0 && inCell.X < X && inCell.Y >= 0 && inCell.Y < Y && inCell.Z >= 0 && inCell.Z < Z;
    }
    std::size_t IndexOf(TesseloPoint inCell) const {
        return inCell.X + X * (inCell.Y + static_cast<std::size_t>(Y) * inCell.Z);
    }
    /// Visits every cell, x outermost and z innermost.
    template <class Visitor>
    void ForEachCell(Visitor&& inVisit) const {
        for (int x = 0; x < X; ++x)
            for (int y = 0; y < Y; ++y)
                for (int z = 0; z < Z; ++z) inVisit(TesseloPoint{x, y, z});
    }
};

/// A box of grid cells that includes both of its corners.
struct TesseloBox {
    TesseloPoint BottomLeftFront;
    TesseloPoint TopRightBack;

    TesseloBox(int inX1, int inY1, int inZ1, int inX2, int inY2, int inZ2)
        : BottomLeftFront(std::min(inX1, inX2), std::min(inY1, inY2), std::min(inZ1, inZ2)),
          TopRightBack(std::max(inX1, inX2), std::max(inY1, inY2), std::max(inZ1, inZ2)) {}
    TesseloBox(TesseloPoint inA, TesseloPoint inB) : TesseloBox(inA.X, inA.Y, inA.Z, inB.X, inB.Y, inB.Z) {}
};

}  // namespace Tesselo
