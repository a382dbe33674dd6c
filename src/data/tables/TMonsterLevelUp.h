#pragma once

#include "data/csv/CsvTableBase.h"

/// One level of the craft stage's monsters; the id is the level.
struct TMonsterLevelUp final : CsvTableBase {
    int needCube = 0;  // silver cubes that reaching this level costs
    int hp = 0;
    float respawnTime = 0;  // seconds

    FIELDS_WITH_BASE(CsvTableBase, needCube, hp, respawnTime)
};
