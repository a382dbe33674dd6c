/*
 * Gathers the level rows of this growth type into maps by level, so those rows must be readable
 * while this table is parsed.
 */
#include "data/tables/THeroGrowth.h"

#include "data/LocalPlayer.h"
#include "data/csv/PackedCell.h"

void THeroGrowth::AfterParse() {
    using GameDefine::ItemType;
    levelUpValue[0] = 0;
    for (const THeroGrowthLevelUp* row : LocalPlayer::TableManager().heroGrowthLevelUp.GetAllTable()) {
        if (row->growthType != growthType) continue;
        // Counts rows, so it equals the highest level only when levels run from 1 without gaps or
        // repeats.
        ++maxLevel;
        PackedCell::AddOnce(levelUpValue, row->level, row->value, "level");
        levelUpTable[row->level] = row;
        levelUpNeedStone[row->level] = row->needStone;
        // Silver wins when both prices are set: 3 silver and 2 gold give 3 silver cubes.
        levelUpNeedCube[row->level] = row->needSilverCube ? GrowthNeedCube{ItemType::SilverCube, row->needSilverCube}
                                                          : GrowthNeedCube{ItemType::GoldCube, row->needGoldCube};
    }
}
