/*
 * Derives hero progress from the current run and the account, both reached through LocalPlayer;
 * only the level calculation writes anything back.
 */
#include "data/helpers/LevelFunctions.h"

#include <numeric>

#include "data/LocalPlayer.h"

bool StaticFunction::CalculHeroLevel(const std::vector<const THeroExp*>& inExpList) {
    DungeonData& run = LocalPlayer::Run();
    const int oldLevel = run.heroLevel;
    // The maximum level with no progress stands unless a row below proves otherwise, so experience
    // beyond the last threshold needs no case of its own.
    run.heroLevel = GameDefine::MaxHeroLevel;
    run.remainExp = 0;
    run.expPer = 0;

    int levelStart = 0;
    for (const THeroExp* row : inExpList) {
        if (row->level >= GameDefine::MaxHeroLevel) break;
        // Thresholds are running totals and rows must ascend. With thresholds 100 and 250, a total
        // of 150 gives level 2, remainExp 50 and expPer 50/150; a total of exactly 100 is already
        // level 2.
        if (row->nextLevelExp > run.totalExp) {
            run.heroLevel = row->level;
            run.remainExp = run.totalExp - levelStart;
            run.expPer = static_cast<float>(run.remainExp) / (row->nextLevelExp - levelStart);
            break;
        }
        levelStart = row->nextLevelExp;
    }
    return run.heroLevel != oldLevel;
}

int StaticFunction::GetHeroGrowthLevel() {
    const auto sum = [](const auto& inLevels) { return std::accumulate(inLevels.begin(), inLevels.end(), 0); };
    return 1 + sum(LocalPlayer::Account().cubeGrowthLevel) + sum(LocalPlayer::Account().stoneGrowthLevel);
}

float StaticFunction::GetCurPassiveValue(GameDefine::PassiveType inPassiveType) {
    const int level = LocalPlayer::Run().heroPassive[inPassiveType];
    // Level 0 means not learned and returns before the table is asked.
    return level == 0 ? 0 : LocalPlayer::TableManager().passiveData.at(inPassiveType)->levelUpValue.at(level);
}
