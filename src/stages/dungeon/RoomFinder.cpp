/*
 * Sorts the cells of a newly built dungeon into lists of world positions. The build callback takes
 * the chest and stone counts from the current stage's table and hands them to Classify, which sets
 * the two end rooms aside, files the other cells by type and then draws the special places from
 * those lists. The merchant is drawn first, so that no chest can land on him.
 */
#include "stages/dungeon/RoomFinder.h"

#include <algorithm>

#include "data/helpers/ChanceFunctions.h"
#include "data/tables/TStage.h"
#include "engine/core/Log.h"
#include "stages/GameSceneManager.h"

REGISTER_COMPONENT(RoomFinder)

namespace {

/// As many distinct places as asked for, or all there are.
std::vector<Vec3> PickUpTo(const std::vector<Vec3>& inPlaces, int inCount) {
    return StaticFunction::GetRandomItem(inPlaces, std::min(inCount, static_cast<int>(inPlaces.size())));
}

}  // namespace

void RoomFinder::OnPostDungeonBuild(Dungeon&, const ::GridModel* inModel) {
    // Without a model or a stage table nothing is sorted, and the members stay as they were.
    const TStage* stage = GameSceneManager::Instance().stageTable;
    if (inModel && stage) Classify(*inModel, stage->chestCount, stage->mindStoneCount);
}

void RoomFinder::Classify(const ::GridModel& inModel, int inChestCount, int inMindStoneCount) {
    gridModel = &inModel;
    allCell = inModel.cells;

    std::vector<DungeonCell> ends = inModel.FindFurthestRooms();
    if (ends.size() <= 1) Log::Warning("방이 2개 이하로 생성되었습니다 : {}", ends.size());
    if (ends.size() == 2) {
        SetStartingCellPos(inModel, ends[0]);
        SetEndingCellPos(inModel, ends[1]);
    } else {
        // Without exactly two ends the start and exit positions are not set here, and the emptied
        // list makes the loop below leave out no cell for its id.
        ends.clear();
    }

    for (const DungeonCell& cell : allCell) {
        if (std::ranges::count(ends, cell.id, &DungeonCell::id) > 0) continue;
        const Vec3 center = inModel.GridToWorld(cell.Center());
        switch (cell.type) {
            case CellType::CorridorPadding: corridorPaddingPos.push_back(center); break;
            case CellType::Corridor:
                corridorPos.push_back(center);
                monsterPos.push_back(center);
                break;
            case CellType::Room:
                spikePos.push_back(center);
                roomPos.push_back(center);
                monsterPos.push_back(center);
                break;
            case CellType::Unknown: break;
        }
    }

    PlaceMerchant();
    // Chests share the spike rooms: with four rooms left and two chests asked for, two are drawn
    // and all four stay in spikePos.
    chestPos = PickUpTo(spikePos, inChestCount);
    mindStonePos = PickUpTo(corridorPos, inMindStoneCount);
    // Needs the stones drawn first: with ten corridors and three stones, seven corridors are left
    // for the axes.
    for (const Vec3& corridor : corridorPos)
        if (std::ranges::count(mindStonePos, corridor) == 0) axePos.push_back(corridor);
}

void RoomFinder::PlaceMerchant() {
    if (spikePos.empty()) return;
    shopPos = StaticFunction::PickOne(spikePos);
    std::erase(spikePos, shopPos);
    std::erase(monsterPos, shopPos);
}

void RoomFinder::SetStartingCellPos(const ::GridModel& inModel, const DungeonCell& inCell) {
    startRoomPos = inModel.GridToWorld(inCell.Center());
}

void RoomFinder::SetEndingCellPos(const ::GridModel& inModel, const DungeonCell& inCell) {
    endRoomPos = inModel.GridToWorld(inCell.Center());
}
