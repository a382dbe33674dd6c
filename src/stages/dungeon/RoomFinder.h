#pragma once

#include <vector>

#include "engine/dungeon/Dungeon.h"
#include "engine/dungeon/GridModel.h"

/// Sorts a fresh dungeon's cells into the places of its start, exit, merchant, chests, stones, monsters and traps.
class RoomFinder final : public DungeonListener {
public:
    void OnPostDungeonBuild(Dungeon& inDungeon, const ::GridModel* inModel) override;
    /// The model must outlive this.
    void Classify(const ::GridModel& inModel, int inChestCount, int inMindStoneCount);

    /// Null before the first build.
    const ::GridModel* GridModel() const { return gridModel; }

    std::vector<DungeonCell> allCell;
    Vec3 startRoomPos{0};
    Vec3 endRoomPos{0};
    Vec3 shopPos{0};

    // Cell centres in the world. The start and exit rooms are in no list.
    std::vector<Vec3> roomPos;
    std::vector<Vec3> corridorPos;
    std::vector<Vec3> corridorPaddingPos;
    std::vector<Vec3> monsterPos;  // rooms and corridors, less the merchant's
    std::vector<Vec3> mindStonePos;
    std::vector<Vec3> chestPos;
    std::vector<Vec3> axePos;    // corridors without a seal stone
    std::vector<Vec3> spikePos;  // rooms, less the merchant's

private:
    void SetStartingCellPos(const ::GridModel& inModel, const DungeonCell& inCell);
    void SetEndingCellPos(const ::GridModel& inModel, const DungeonCell& inCell);
    void PlaceMerchant();

    const ::GridModel* gridModel = nullptr;

    COMPONENT(RoomFinder, DungeonListener)
};
