/*
 * Checks how CSV text becomes typed rows, which faults end loading with a DataError, and which are
 * merely logged to the fixture's errors list.
 */
#include "tests/data/GameDataFixture.h"

namespace {

using CsvTableTest = GameDataFixture;

TEST_F(CsvTableTest, MatchesColumnsInAnyCaseAndPassesOverCommentsAndUnknownColumns) {
    // Row 9 stays ahead of 4, so file order holds. Ids may have spaces around them, but text keeps
    // its own; an enum reads as name or number, and the short row 5 is left with Gold.
    const CsvTable<TItem> table("Items",
                                "#ID,#ITEMIMG,#note,#itemType\r\n#\r\n9, a ,x,Potion\r\n\r\n# no row\n 4 ,,y,2\n5,b");
    const auto rows = table.GetAllTable();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->itemImg, " a ");
    EXPECT_EQ(rows[0]->itemType, GameDefine::ItemType::Potion);
    EXPECT_EQ(table[4]->itemType, GameDefine::ItemType::ChestKey);
    EXPECT_EQ(table[5]->itemType, GameDefine::ItemType::Gold);

    EXPECT_EQ(table.GetTable(77), nullptr);
    EXPECT_EQ(table[77], nullptr);
    // Both lookups of 77 give null, yet only one of them logs.
    EXPECT_EQ(errors, std::vector<std::string>{"Items 잘못된 아이디입니다 - 77"});
}

TEST_F(CsvTableTest, AFaultStopsLoadingAndSaysWhere) {
    // Enum names, unlike column names, must match in case. Row 7 lacks the rate after 101, and row
    // 8 names 101 twice in one group.
    const std::pair<const char*, const char*> cases[] = {
        {"1,,Boss,", "FieldName: Tiny : shopid, "},
        {"1,1,boss,", "FieldName: Tiny : stagetype, boss"},
        {"1,1,Boss,\n1,1,Boss,", "the id 1 is given twice"},
        {"7,1,Boss,101", "Tiny : id 7"},
        {"8,1,Boss,101/5_101/6", "Tiny : id 8"},
    };
    for (const auto& [rows, ending] : cases) {
        try {
            UseTable(CsvTable<TStage>(), "#id,#shopID,#stageType,#monsterRate", rows);
            ADD_FAILURE() << rows << " loaded";
        } catch (const DataError& failure) {
            EXPECT_TRUE(std::string(failure.what()).ends_with(ending)) << failure.what();
        }
    }
}

TEST_F(CsvTableTest, AStageUnpacksItsCells) {
    CsvTable<TStage> table;
    // In monsterRate, ~ parts groups, _ entries and / id from rate, giving {101: 50, 102: 5} and
    // {103: 9}. In dropItem, _ parts the lists, so 2/3 is the second, elite one.
    UseTable(table, "#id,#monsterRate,#trapData,#dropItem,#curseMonsterID",
             "1,101/50_102/5~103/9,Axe/0.3_2/0.5,1_2/3,2001*3~2002");
    const TStage& stage = *table[1];
    ASSERT_EQ(stage.monsterRateDatas.size(), 2u);
    EXPECT_EQ(stage.monsterRateDatas[0].at(102), 5);
    EXPECT_EQ(stage.trapRates.at(GameDefine::TrapType::Spike), 0.5f);
    EXPECT_EQ(stage.eliteDropItemList, (std::vector{2, 3}));
    EXPECT_TRUE(stage.bossDropItemList.empty());
    // 2002 has no *count: one entry remains and one error is logged, without a throw.
    EXPECT_EQ(stage.curseMonsterDic.size(), 1u);
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
