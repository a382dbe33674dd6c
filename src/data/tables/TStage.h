#pragma once

#include <string>
#include <vector>

#include "data/GameDefine.h"
#include "data/csv/CsvTableBase.h"
#include "engine/core/OrderedMap.h"

/// A stage of a dungeon, the craft stage or the tutorial.
struct TStage final : CsvTableBase {
    void AfterParse() override;

    int title = 0;  // text id
    std::string mapScene;
    int nextStageID = 0;         // 0 on a dungeon's last stage
    std::string curseMonsterID;  // unit*count~unit*count
    std::string monsterRate;     // unit/weight_unit/weight~next group
    std::string trapData;        // kind/chance_kind/chance
    std::string bgm;
    int trapID = 0;  // unit row of the traps
    int shopID = 0;
    int monsterCount = 0;
    std::string chestRate;  // a weight per grade, separated by "/"
    int mindStoneCount = 0;
    int minRoomCount = 0;
    std::string dropItem;    // normal_elite_boss, each a list separated by "/"
    std::string monsterExp;  // normal/elite/boss
    int stageIndex = 0;      // when not 0, the dungeon that clearing this one opens
    std::string stageImg;
    int chestCount = 0;
    int needLevel = 0;
    GameDefine::StageType stageType{};

    // Derived by AfterParse
    OrderedMap<int, int> curseMonsterDic;                // unit id to how many a broken seal stone summons
    std::vector<OrderedMap<int, int>> monsterRateDatas;  // groups of unit id to weight
    OrderedMap<GameDefine::TrapType, float> trapRates;   // chance, 0 to 1
    OrderedMap<int, int> chestRates;                     // grade to weight
    std::vector<int> monsterExps;                        // normal, elite or cursed, boss
    std::vector<int> normalDropItemList;
    std::vector<int> eliteDropItemList;
    std::vector<int> bossDropItemList;

    FIELDS_WITH_BASE(CsvTableBase, title, mapScene, nextStageID, curseMonsterID, monsterRate, trapData, bgm, trapID,
                     shopID, monsterCount, chestRate, mindStoneCount, minRoomCount, dropItem, monsterExp, stageIndex,
                     stageImg, chestCount, needLevel, stageType)
};
