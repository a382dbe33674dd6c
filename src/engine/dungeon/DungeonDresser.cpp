/*
 * Walks the square map and picks a piece for each floor, wall, corner and patch of outside ground,
 * plus scattered extras. The choices go through Put to the merger, which makes the joined meshes
 * only at the end. All draws come from one random stream, so adding, dropping or reordering a draw
 * changes everything placed after it.
 */
#include "engine/dungeon/DungeonDresser.h"

namespace {

constexpr float SquaresPerArea = 1;  // each mesh of joined pieces pays for every lamp that reaches its box
constexpr int GroundReach = 2;       // squares of ground beyond the walls
constexpr float CornerInset = 0.3f;  // of a square
constexpr float ScatterSpread = 0.2f;
constexpr int SideCount = 4;
constexpr int SouthSide = 2;

Vec2 MiddleOf(Vec2i inSquare) {
    return Vec2(inSquare) + 0.5f;
}

}  // namespace

DungeonDresser::DungeonDresser(const GridModel& inModel, const SquareMap& inMap, const DungeonTheme& inTheme,
                               SceneObject& inRoot)
    : model(inModel),
      map(inMap),
      theme(inTheme),
      merger(inRoot, SquaresPerArea * inModel.config.gridCellSize.x),
      random(~uint64_t(inModel.config.seed)) {}

void DungeonDresser::Dress() {
    map.ForEachSquare([this](Vec2i inSquare) {
        if (map.IsFloor(inSquare))
            DressFloor(inSquare);
        else if (map.HasFloorWithin(inSquare, GroundReach))
            DressOutside(inSquare);
        // Done for squares without floor too: the north-east corner of a floor square is the
        // south-west corner of its diagonal neighbour.
        DressCorner(inSquare);
    });
    merger.Finish();
}

void DungeonDresser::DressFloor(Vec2i inSquare) {
    const bool isRoom = map.At(inSquare) == CellType::Room;
    Put(isRoom ? theme.roomFloors : theme.corridorFloors, MiddleOf(inSquare), 0, false);

    bool isCorner = false;
    for (int side = 0; side < SideCount; ++side) {
        if (!map.HasWall(inSquare, side)) continue;
        DressWall(inSquare, side);

        const int nextSide = (side + 1) % SideCount;
        if (!isRoom || !map.HasWall(inSquare, nextSide)) continue;
        const Vec2 outward = SquareMap::Sides[side] + SquareMap::Sides[nextSide];
        // With an inset of 0.3 the piece stands 0.2 from the middle along both axes, which is 0.3
        // from either wall.
        Scatter(Place::Corner, MiddleOf(inSquare) + outward * (0.5f - CornerInset), 0);
        isCorner = true;
    }
    if (isCorner) return;
    // Drawn in a statement of its own, since C++ leaves the order of a call's arguments open and
    // the two draws must keep theirs.
    const Vec2 spot = SomewhereIn(inSquare);
    Scatter(Place::Floor, spot, random.Range(0, SideCount));
}

void DungeonDresser::DressWall(Vec2i inSquare, int inSide) {
    const Vec2 edge = MiddleOf(inSquare) + Vec2(SquareMap::Sides[inSide]) * 0.5f;
    const bool isLow = inSide == SouthSide || HidesFloor(inSquare + SquareMap::Sides[inSide]);
    Put(isLow ? theme.lowWalls : theme.walls, edge, inSide, true);
    if (!isLow) Scatter(Place::Wall, edge, inSide);
}

void DungeonDresser::DressCorner(Vec2i inSquare) {
    const int north = map.IsFloor(inSquare) + map.IsFloor(inSquare - Vec2i{1, 0});
    const int south = map.IsFloor(inSquare - Vec2i{0, 1}) + map.IsFloor(inSquare - Vec2i{1, 1});
    // One or three floor squares around the point make a corner; two in a row are a straight wall.
    // With floor only to the north-east, north is 1 and south 0, so the pillar is low.
    const bool doWallsMeet = (north + south) % 2 == 1;
    if (doWallsMeet) Put(north > south ? theme.lowPillars : theme.pillars, inSquare, 0, true);
}

void DungeonDresser::DressOutside(Vec2i inSquare) {
    Put(theme.grounds, MiddleOf(inSquare), 0, false);
    if (HidesFloor(inSquare)) return;
    const Vec2 spot = SomewhereIn(inSquare);
    Scatter(Place::Outside, spot, random.Range(0, SideCount));
}

void DungeonDresser::Scatter(Place inPlace, Vec2 inGridPoint, int inQuarterTurns) {
    // Each entry rolls only if those before it failed: of two entries with chance 0.2, the second
    // comes up in 0.8 * 0.2 = 0.16 of the places.
    for (const DungeonTheme::Scatter& entry : theme.scatter)
        if (entry.place == inPlace && random.Range(0.0f, 1.0f) < entry.chance)
            return Put(entry.pieces, inGridPoint, inQuarterTurns, inPlace != Place::Floor);
}

void DungeonDresser::Put(const DungeonTheme::Pieces& inChoice, Vec2 inGridPoint, int inQuarterTurns,
                         bool inCastsShadows) {
    if (inChoice.empty()) return;
    const Transform placement{model.GridToWorld({inGridPoint.x, 0, inGridPoint.y}),
                              Euler(0, 90.0f * inQuarterTurns, 0)};
    // A null entry can be drawn like the others and leaves the spot bare.
    if (const ObjectTemplate* piece = inChoice[random.Range(0, int(inChoice.size()))])
        merger.Place(*piece, placement, inCastsShadows);
}

Vec2 DungeonDresser::SomewhereIn(Vec2i inSquare) {
    return MiddleOf(inSquare) + random.InsideUnitCircle() * ScatterSpread;
}
