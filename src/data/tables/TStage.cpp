/*
 * Unpacks the packed text cells of a stage row into lists and maps. Each helper reads its own cell
 * and fills its own fields, so their order is free. AfterParse must run once per row object,
 * because monster groups are appended.
 */
#include "data/tables/TStage.h"

#include "data/csv/PackedCell.h"
#include "engine/core/Log.h"

namespace {

constexpr size_t ChestGradeCount = 4;

void UnpackMonsters(TStage& ioStage) {
    // "101/3_102/1~103/5" gives two groups: 101 with weight 3 and 102 with weight 1, then 103 with
    // weight 5.
    for (const std::string_view group : PackedCell::Parts(ioStage.monsterRate, '~')) {
        auto& weights = ioStage.monsterRateDatas.emplace_back();
        for (const std::string_view entry : Text::Split(group, '_')) {
            const auto parts = Text::Split(entry, '/');
            // A malformed entry is reported but still goes on to Pair, unlike in UnpackCurses,
            // which skips it.
            if (parts.size() != 2) {
                Log::Warning("{}", ioStage.id);
                Log::Warning("스테이지에 몬스터 확률 기입이 잘못되었습니다 - {}", entry);
            }
            const auto [unitID, weight] = PackedCell::Pair<int, int>(parts);
            // Has to be asked before AddOnce, while a match can still only come from an earlier
            // entry of this group.
            if (weights.contains(unitID)) Log::Warning("{} : 몬스터 아이디가 중복입니다 - {}", ioStage.id, unitID);
            PackedCell::AddOnce(weights, unitID, weight, "monster");
        }
    }
}

void UnpackTraps(TStage& ioStage) {
    for (const std::string_view entry : PackedCell::Parts(ioStage.trapData, '_')) {
        const auto parts = Text::Split(entry, '/');
        if (parts.size() != 2) Log::Warning("스테이지 트랩 확률 기입이 잘못되었습니다 - {}", entry);
        const auto [kind, chance] = PackedCell::Pair<GameDefine::TrapType, float>(parts);
        PackedCell::AddOnce(ioStage.trapRates, kind, chance, "trap kind");
    }
}

void UnpackChests(TStage& ioStage) {
    const auto weights = PackedCell::Parts(ioStage.chestRate, '/');
    // An empty list passes without a warning; a wrong count is reported, yet all its weights are
    // stored.
    if (!weights.empty() && weights.size() != ChestGradeCount) Log::Warning("상자 확률이 이상합니다");
    // The position is the grade: "10/20/30/40" gives grade 0 the weight 10 and grade 3 the weight
    // 40.
    for (int grade = 0; grade < std::ssize(weights); ++grade)
        ioStage.chestRates[grade] = CsvCell::As<int>(weights[grade]);
}

void UnpackDrops(TStage& ioStage) {
    std::vector<int>* const lists[] = {&ioStage.normalDropItemList, &ioStage.eliteDropItemList,
                                       &ioStage.bossDropItemList};
    const auto groups = PackedCell::Parts(ioStage.dropItem, '_');
    if (groups.size() > std::size(lists)) Log::Warning("스테이지 드랍아이템 갯수 이상함 StageID : {}", ioStage.id);
    // "1/2_3_4/5" gives normal 1 and 2, elite 3, boss 4 and 5. Groups past the third are ignored,
    // and missing ones leave their lists empty.
    for (size_t i = 0; i < groups.size() && i < std::size(lists); ++i) *lists[i] = PackedCell::Numbers(groups[i], '/');
}

void UnpackCurses(TStage& ioStage) {
    for (const std::string_view entry : PackedCell::Parts(ioStage.curseMonsterID, '~')) {
        const auto parts = Text::Split(entry, '*');
        if (parts.size() != 2) {
            Log::Error("저주받은 몬스터 아이디가 이상합니다 StageID: {}", ioStage.id);
            continue;
        }
        // "101*2" stands for two of unit 101.
        const auto [unitID, count] = PackedCell::Pair<int, int>(parts);
        PackedCell::AddOnce(ioStage.curseMonsterDic, unitID, count, "cursed monster");
    }
}

}  // namespace

void TStage::AfterParse() {
    UnpackMonsters(*this);
    UnpackTraps(*this);
    UnpackChests(*this);
    UnpackDrops(*this);
    if (!monsterExp.empty()) monsterExps = PackedCell::Numbers(monsterExp, '/');
    UnpackCurses(*this);
}
