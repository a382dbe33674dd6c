#pragma once

#include "engine/core/Random.h"
#include "engine/dungeon/DungeonTheme.h"
#include "engine/dungeon/PieceMerger.h"
#include "engine/dungeon/SquareMap.h"

/// Decides which of a theme's pieces stand where. The dungeon's seed alone steers it.
class DungeonDresser {
public:
    DungeonDresser(const GridModel& inModel, const SquareMap& inMap, const DungeonTheme& inTheme, SceneObject& inRoot);

    void Dress();

private:
    using Place = DungeonTheme::Scatter::Place;

    void DressFloor(Vec2i inSquare);
    void DressWall(Vec2i inSquare, int inSide);
    /// The grid point at the square's south-west corner.
    void DressCorner(Vec2i inSquare);
    void DressOutside(Vec2i inSquare);
    /// Whether something tall on this square beyond the walls would hide floor from a camera in the south.
    bool HidesFloor(Vec2i inSquare) const { return map.IsFloor(inSquare + SquareMap::Sides[0]); }

    /// At most one piece, from the first entry for that kind of place whose chance comes up.
    void Scatter(Place inPlace, Vec2 inGridPoint, int inQuarterTurns);
    void Put(const DungeonTheme::Pieces& inChoice, Vec2 inGridPoint, int inQuarterTurns, bool inCastsShadows);
    Vec2 SomewhereIn(Vec2i inSquare);

    const GridModel& model;
    const SquareMap& map;
    const DungeonTheme& theme;
    PieceMerger merger;
    RandomStream random;
};
