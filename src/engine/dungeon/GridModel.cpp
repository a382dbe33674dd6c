#include "engine/dungeon/GridModel.h"

#include <limits>

#include "engine/core/Random.h"

namespace {

constexpr int BaseRoomCount = 3;
constexpr int CellsPerRoom = 15;
constexpr int MinRoomSide = 5;
constexpr Vec2i MaxRoomSize{7, 6};
constexpr int CorridorWidth = 3;  // the corridor and a strip of padding on either side
constexpr int MinCorridorLength = 3;
constexpr int MaxCorridorLength = 4;
constexpr int MaxLoopLength = 7;
constexpr int Clearance = 2;          // between cells that are not joined, for their walls
constexpr float OnwardChance = 0.6f;  // that a room grows from the newest one and not from any
constexpr float LoopChance = 0.5f;

/// A rectangle of grid squares; x and y are the world's x and z.
struct GridRect {
    Vec2i low, size;

    static GridRect Of(const DungeonCell& inCell) {
        return {{inCell.location.x, inCell.location.z}, {inCell.size.x, inCell.size.z}};
    }
    Vec2i End() const { return low + size; }
    /// How much the two share along each axis; negative for a gap.
    Vec2i Shared(const GridRect& inOther) const { return glm::min(End(), inOther.End()) - glm::max(low, inOther.low); }
    bool IsNear(const GridRect& inOther) const {
        return glm::all(glm::greaterThan(Shared(inOther), Vec2i{-Clearance}));
    }
    bool Adjoins(const GridRect& inOther) const {
        const Vec2i shared = Shared(inOther);
        return std::min(shared.x, shared.y) == 0 && std::max(shared.x, shared.y) > 0;
    }
};

/// Grows a tree of rooms, each at the end of a straight corridor, and then closes a few loops.
class LayoutPlanner {
public:
    explicit LayoutPlanner(int inSeed) : random(uint64_t(inSeed)) {}

    std::vector<DungeonCell> Plan(int inRoomCount) {
        const Vec2i size = RoomSize();
        AddRoom({-size / 2, size});
        while (std::ssize(rooms) < inRoomCount) TryNewRoom();

        for (const GridRect& a : rooms)
            for (const GridRect& b : rooms)
                for (int axis = 0; axis < 2; ++axis) TryLoop(a, b, axis);
        return cells;
    }

private:
    Vec2i RoomSize() {
        return {random.Range(MinRoomSide, MaxRoomSize.x + 1), random.Range(MinRoomSide, MaxRoomSize.y + 1)};
    }

    void TryNewRoom() {
        const bool isOnward = random.Range(0.0f, 1.0f) < OnwardChance;
        const GridRect from = isOnward ? rooms.back() : rooms[random.Range(0, int(rooms.size()))];
        const int along = random.Range(0, 2), across = 1 - along;
        const bool isUpward = random.Range(0, 2) == 1;

        GridRect corridor, room{{}, RoomSize()};
        corridor.size[along] = random.Range(MinCorridorLength, MaxCorridorLength + 1);
        corridor.size[across] = CorridorWidth;
        corridor.low[along] = isUpward ? from.End()[along] : from.low[along] - corridor.size[along];
        corridor.low[across] = from.low[across] + DoorOffset(from.size[across]);
        room.low[along] = isUpward ? corridor.End()[along] : corridor.low[along] - room.size[along];
        room.low[across] = corridor.low[across] - DoorOffset(room.size[across]);

        if (!IsFree(room, from, from) || !IsFree(corridor, from, from)) return;
        AddCorridor(corridor, across);
        AddRoom(room);
    }

    /// Joins two rooms that face each other, the first lying lower along the axis.
    void TryLoop(const GridRect& inA, const GridRect& inB, int inAlong) {
        const int across = 1 - inAlong;
        const int length = inB.low[inAlong] - inA.End()[inAlong];
        const int facing = inA.Shared(inB)[across];
        if (length < MinCorridorLength || length > MaxLoopLength || facing < CorridorWidth + 2) return;

        GridRect corridor;
        corridor.size[inAlong] = length;
        corridor.size[across] = CorridorWidth;
        corridor.low[inAlong] = inA.End()[inAlong];
        corridor.low[across] = std::max(inA.low[across], inB.low[across]) + DoorOffset(facing);
        if (IsFree(corridor, inA, inB) && random.Range(0.0f, 1.0f) < LoopChance) AddCorridor(corridor, across);
    }

    /// Leaves a square of wall on either side, so that rooms keep their corners.
    int DoorOffset(int inWallLength) { return random.Range(1, inWallLength - CorridorWidth); }

    /// The two rooms that it leads to may be near; their other corridors need only stay untouched.
    bool IsFree(const GridRect& inRect, const GridRect& inRoomA, const GridRect& inRoomB) const {
        return std::ranges::none_of(cells, [&](const DungeonCell& inCell) {
            const GridRect other = GridRect::Of(inCell);
            if (other.low == inRoomA.low || other.low == inRoomB.low) return false;
            const bool isSibling = inCell.type != CellType::Room && other.Adjoins(inRoomA);
            return isSibling ? glm::all(glm::greaterThanEqual(inRect.Shared(other), Vec2i{0})) : inRect.IsNear(other);
        });
    }

    void AddRoom(const GridRect& inRoom) {
        rooms.push_back(inRoom);
        AddCell(inRoom, CellType::Room);
    }

    void AddCorridor(const GridRect& inCorridor, int inAcross) {
        for (const int lane : {1, 0, 2}) {
            GridRect strip = inCorridor;
            strip.low[inAcross] += lane;
            strip.size[inAcross] = 1;
            AddCell(strip, lane == 1 ? CellType::Corridor : CellType::CorridorPadding);
        }
    }

    void AddCell(const GridRect& inRect, CellType inType) {
        cells.push_back(
            {int(cells.size()) + 1, inType, {inRect.low.x, 0, inRect.low.y}, {inRect.size.x, 0, inRect.size.y}});
    }

    RandomStream random;
    std::vector<GridRect> rooms;
    std::vector<DungeonCell> cells;
};

/// The length of the shortest way from one cell's centre to each other's, from cell to adjoining cell.
std::vector<float> WayLengths(const std::vector<DungeonCell>& inCells, size_t inFrom) {
    std::vector<float> lengths(inCells.size(), std::numeric_limits<float>::infinity());
    lengths[inFrom] = 0;
    for (std::vector<size_t> open{inFrom}; !open.empty();) {
        const size_t at = open.front();
        open.erase(open.begin());
        for (size_t next = 0; next < inCells.size(); ++next) {
            const float length = lengths[at] + Distance(inCells[at].Center(), inCells[next].Center());
            if (length >= lengths[next] || !GridRect::Of(inCells[at]).Adjoins(GridRect::Of(inCells[next]))) continue;
            lengths[next] = length;
            open.push_back(next);
        }
    }
    return lengths;
}

}  // namespace

GridModel GridModel::Generate(const DungeonConfig& inConfig) {
    return {inConfig,
            LayoutPlanner(inConfig.seed).Plan(BaseRoomCount + std::max(inConfig.cellCount, 0) / CellsPerRoom)};
}

std::vector<DungeonCell> GridModel::FindFurthestRooms() const {
    std::vector<DungeonCell> furthest;
    float longest = 0;
    for (size_t from = 0; from < cells.size(); ++from) {
        if (cells[from].type != CellType::Room) continue;
        if (furthest.empty()) furthest = {cells[from]};
        const std::vector<float> lengths = WayLengths(cells, from);
        for (size_t to = from + 1; to < cells.size(); ++to) {
            if (cells[to].type != CellType::Room || lengths[to] <= longest) continue;
            longest = lengths[to];
            furthest = {cells[from], cells[to]};
        }
    }
    return furthest;
}
