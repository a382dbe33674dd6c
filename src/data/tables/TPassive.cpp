/*
 * Collects the level rows of this passive type into maps by level. It must run once per row
 * object, since maxLevel counts on from its present value.
 */
#include "data/tables/TPassive.h"

#include "data/LocalPlayer.h"
#include "data/csv/PackedCell.h"

void TPassive::AfterParse() {
    for (const TPassiveLevelUp* row : LocalPlayer::TableManager().heroPassiveLevelUpData.GetAllTable()) {
        if (row->passiveType != passiveType) continue;
        ++maxLevel;
        PackedCell::AddOnce(levelUpTable, row->level, row, "level");
        levelUpNeedCube[row->level] = row->needCube;
        levelUpNeedPoint[row->level] = row->needPoint;
        levelUpValue[row->level] = row->value;
    }
}
