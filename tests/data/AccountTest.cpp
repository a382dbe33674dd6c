/*
 * Checks what becomes of the player's account between memory and its file. The tests change the
 * account or write raw JSON to AccountFile(), then call Launch() to load it and look at what
 * LocalPlayer holds, fetching the account again after each launch. The last one stays within a
 * single launch and makes the save itself fail.
 */
#include <filesystem>

#include "data/dialog/UIDialog.h"
#include "engine/widgets/Label.h"
#include "tests/data/GameDataFixture.h"
#include "tests/engine/Inline.h"

namespace {

using AccountTest = GameDataFixture;

TEST_F(AccountTest, ARunsGainsAreFoundAgainAtTheNextLaunch) {
    LocalPlayer::Account().AddAccCollection(GameDefine::DefaultAccID);
    LocalPlayer::Account().lastEquipWeaponID = 409;
    DungeonData& run = LocalPlayer::Run();
    run.silverCubeCount = 7;
    run.goldCount = 500;
    run.obtainWeaponLists = {101, 201, 101};
    run.unitKillDic[3] = 4;
    LocalPlayer::Account().DungeonDataMoveToAccountData();
    EXPECT_EQ(LocalPlayer::Run().goldCount, 0);
    EXPECT_EQ(LocalPlayer::GamePlayInfo().unitData->weaponData->weaponTable->id, 409);

    // Nothing here calls SaveAccountData, so the gains must reach the file through the move above.
    // Comparing the JSON covers the saved fields at once; the single values below also catch a
    // gain that was missing before and after alike.
    const std::string saved = ToJson(LocalPlayer::Account());
    Launch();
    const AccountData& account = LocalPlayer::Account();
    EXPECT_EQ(ToJson(account), saved);
    EXPECT_EQ(account.silverCubeCount, 7);
    // Weapon 101 was listed twice in the run, so repeats add up instead of collapsing.
    EXPECT_EQ(account.obtainWeapon.at(101), 2);
    EXPECT_EQ(account.unitCollections.at(3), 4);
    EXPECT_EQ(account.accCollections.at(GameDefine::DefaultAccID)->accCount, 2);
    EXPECT_EQ(LocalPlayer::GamePlayInfo().unitData->weaponData->weaponTable->id, 409) << "the last run's weapon";
}

TEST_F(AccountTest, BadValuesFallBackAndTheRestIsKept) {
    // Mixes wrong types, values out of range and unknown ids with good entries: each bad one must
    // fall back alone, without the whole account counting as lost.
    ASSERT_TRUE(
        Files::Write(AccountFile(), R"({"AccountData": {"stoneCount": 9, "goldCubeCount": -4, "ticketCount": "x",
        "cubeGrowthLevel": [1, 99999], "equipModelID": 987654, "equipAcc": [1001, 0, 0, 0, 0], "monsterLevel": 0,
        "obtainWeapon": {"101": 3, "sword": 1}, "stageClearData": {}, "lastEquipWeaponID": 5}})"));
    Launch();
    const AccountData& account = LocalPlayer::Account();
    EXPECT_EQ(account.stoneCount, 9);
    EXPECT_EQ(account.goldCubeCount, 0);
    EXPECT_EQ(account.ticketCount, GameDefine::maxTicketCount);
    EXPECT_EQ(account.cubeGrowthLevel[0], 1);
    // 99999 is cut down to the highest level in the growth table, not reset; slot 1 answers to
    // AttackSpeed.
    EXPECT_EQ(account.cubeGrowthLevel[1],
              LocalPlayer::TableManager().growthData.at(GameDefine::GrowthType::AttackSpeed)->maxLevel);
    EXPECT_EQ(account.equipModelID, 1);
    EXPECT_EQ(account.equipAcc[0], 0);
    EXPECT_EQ(account.monsterLevel, 1);
    EXPECT_EQ(account.obtainWeapon.at(101), 3);
    EXPECT_EQ(account.lastEquipWeaponID, 0);
    EXPECT_TRUE(account.stageClearData.contains(1000));
    EXPECT_FALSE(LocalPlayer::LocalData().isAccountLost);
}

TEST_F(AccountTest, AnUnreadableFileIsKeptUnderAnotherName) {
    // Cut-off JSON, a root that is no object, and an AccountData that is no object.
    for (const std::string text : {"{\"AccountData\": {\"stone", "[1]", "{\"AccountData\": 5}"}) {
        ASSERT_TRUE(Files::Write(AccountFile(), text));
        Launch();
        EXPECT_TRUE(LocalPlayer::LocalData().isAccountLost) << text;
        // Saving before the count proves that the new account does not overwrite the kept copy.
        LocalPlayer::LocalData().SaveAccountData();

        int copies = 0;
        // Copies are found by content, since their name is not fixed here. Deleting each one keeps
        // it out of the next round.
        for (const auto& file : std::filesystem::directory_iterator(Application::DataFolder()))
            if (file.is_regular_file() && Files::Read(file.path()) == text) copies += Files::Delete(file.path());
        EXPECT_EQ(copies, 1) << text;
    }
}

TEST_F(AccountTest, ASaveThatCannotBeWrittenIsToldToThePlayer) {
    const SceneObject& dialog = ObjectTemplate::Load("UIPrefab/UIDialog")->Instantiate();
    UIDialog::Instance();  // as the logo scene wakes it
    const Label& banner = *dialog.Find("LobbyBanner/Message")->Get<Label>();
    const std::string unused = banner.PlainText();
    // A save that succeeds must leave the banner alone.
    LocalPlayer::LocalData().SaveAccountData();
    EXPECT_EQ(banner.PlainText(), unused);

    // A directory under the draft's name keeps a file from being written there.
    std::filesystem::create_directories(AccountFile() + ".new");  // where the save is drafted
    const LoggedErrors errors;
    LocalPlayer::Account().silverCubeCount = 5;
    LocalPlayer::LocalData().SaveAccountData();
    EXPECT_NE(errors.text, "");
    EXPECT_EQ(banner.PlainText(), "진행 상황을 저장하지 못했습니다.");
}

}  // namespace
