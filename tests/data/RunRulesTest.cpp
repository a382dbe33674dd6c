/*
 * Checks the rules of a run on small numbers: gold, experience, weapon collections, damage, drops,
 * stored keys, seal stones and evasion. Each test starts from the fixture's fresh launch, writes
 * what the rule reads straight into the run, the account or a bare TUnit, then calls the rule and
 * compares the result with a figure worked out by hand. Where shipped rows would make that figure
 * depend on game balance, a tiny table takes their place before the call.
 */
#include "data/GameStruct.h"
#include "tests/data/GameDataFixture.h"

namespace {

using RunRulesTest = GameDataFixture;

TEST_F(RunRulesTest, BonusGoldIsPaidOnlyOnceTheCarryExceedsOne) {
    DungeonData& run = LocalPlayer::Run();
    run.isInGameBuff = true;
    // The totals rise by 1, 1 and 2. The buff's extra is a fraction carried from drop to drop;
    // after the second drop it does not yet exceed one, so the extra coin comes with the third.
    for (const int expected : {1, 2, 4}) {
        run.GetDungeonDropItem({.itemType = GameDefine::ItemType::Gold});
        EXPECT_EQ(run.goldCount, expected);
    }
}

TEST_F(RunRulesTest, ExperienceRaisesTheLevelAndGivesPoints) {
    UseTable(LocalPlayer::TableManager().heroExpData, "#id,#level,#nextLevelExp", "1,1,100\n2,2,300\n3,3,600");
    DungeonData& run = LocalPlayer::Run();
    run.isInGameBuff = true;
    int shown = 0;
    EXPECT_TRUE(run.AddExp(100, shown));
    // The buff turns 100 into 150. The table's nextLevelExp counts from zero, not from the level
    // before: 150 passes the first row's 100 and leaves 50 of the 300 - 100 = 200 that level 2
    // spans, hence 0.25.
    EXPECT_EQ(std::tuple(shown, run.heroLevel, run.remainExp, run.expPer, run.remainPassivePoint),
              std::tuple(150, 2, 50, 0.25f, 1));
    EXPECT_FALSE(run.AddExp(10, shown));
    // At the same rate the total goes from 165 to 1065, beyond the last row's 600, so the level
    // has to stop at its cap.
    EXPECT_TRUE(run.AddExp(600, shown));
    EXPECT_EQ(run.heroLevel, GameDefine::MaxHeroLevel);
}

TEST_F(RunRulesTest, ACollectionsLevelIsItsRarestWeaponsCount) {
    UseTable(LocalPlayer::TableManager().weaponCollectionData,
             "#id,#ItemID_1,#ItemID_2,#ItemID_3,#ItemID_4,#ItemID_5,#rewardType",
             "1,2,1,3,4,4,SwordAttack\n2,1,2,3,4,9,SwordRange\n3,2,2,2,2,2,DaggerAttack");
    // Weapon 9 is not owned, which holds the second collection at level 0 with no weapon named.
    LocalPlayer::Account().obtainWeapon = {{1, 3}, {2, 12}, {3, 3}, {4, 7}};
    GamePlayInfo& info = LocalPlayer::GamePlayInfo();
    info.SetCollectionRewardWeaponLevel();
    using enum GameDefine::WeaponRewardType;
    // Weapons 1 and 3 tie at three pieces; the one reported is 1.
    EXPECT_EQ(std::pair(info.weaponCollectionLevel[SwordAttack], info.rewardLowLevelWeaponIDs[0]), std::pair(3, 1));
    EXPECT_EQ(std::pair(info.weaponCollectionLevel[SwordRange], info.rewardLowLevelWeaponIDs[1]), std::pair(0, 0));
    // Twelve pieces of weapon 2 still give level 10, the highest, and a full collection names 0 as
    // its lowest weapon.
    EXPECT_EQ(std::pair(info.weaponCollectionLevel[DaggerAttack], info.rewardLowLevelWeaponIDs[2]), std::pair(10, 0));
}

TEST_F(RunRulesTest, WeaponRelicsAndArmourEnterTheDamage) {
    TUnit unit;
    unit.attackPower = 100;
    WeaponData sword(109, false, false);
    sword.attackDamage = 20;
    sword.attackDamagePer = 1.5f;
    auto& relics = LocalPlayer::Run().relicItems;
    relics[GameDefine::RelicItem::OneHandSword] = relics[GameDefine::RelicItem::Bow] = true;

    GameStruct::UnitStat stat(&unit);
    stat.SetWeaponAttackPower(sword, GameDefine::EActorType::Monster);
    stat.AfterSetting();
    // (100 + 20) * 1.5 = 180: the weapon's flat damage joins the unit's before the factor applies.
    // Both relics are owned, yet they add nothing for a Monster.
    EXPECT_EQ(stat.AttackPower(), 180);
    stat.SetWeaponAttackPower(sword, GameDefine::EActorType::Hero);
    // For a Hero the factor grows by 0.1 once, although two weapon relics are owned.
    EXPECT_FLOAT_EQ(stat.weaponPer, 1.6f);

    // Armour of 100 halves the hit, and even a hit of 0 deals 1.
    EXPECT_EQ(StaticFunction::CalculArmorDamage(180, 100), 90);
    EXPECT_EQ(StaticFunction::CalculArmorDamage(0, 0), 1);
}

TEST_F(RunRulesTest, DropsFollowTheirChancesAndRelicsNeverRepeat) {
    UseTable(LocalPlayer::TableManager().dropItemData, "#id,#itemPer", "1,1000\n2,0");
    auto& owned = LocalPlayer::Run().relicItems;
    // One round for each shipped relic, so the last round has a single relic left to find.
    for (size_t i = LocalPlayer::TableManager().relicData.GetAllTable().size(); i > 0; --i) {
        EXPECT_EQ(StaticFunction::GetDropItemIDs({2, 1}), std::vector{1});
        EXPECT_EQ(StaticFunction::GetRateValueToKey({{7, 0}, {9, 5}, {8, 0}}), 9);
        // The exchange marks the drawn relic as owned and returns whether it already was, so a
        // repeat fails here.
        EXPECT_FALSE(std::exchange(
            owned[LocalPlayer::TableManager().relicData[StaticFunction::GetRelicItem()]->relicType], true));
    }
    // With every relic owned the draw falls back to 1.
    EXPECT_EQ(StaticFunction::GetRelicItem(), 1);
}

TEST_F(RunRulesTest, KeysAndTextsHaveTheirStoredForms) {
    const auto acc = StaticFunction::AccKeyToAccData(GameDefine::DefaultAccID, 300'504'855);
    // The key reads 3|50|48|55: the count, then three coordinates of two digits, each stored with
    // 50 added so that -2 fits as 48.
    EXPECT_EQ(std::tuple(acc->accCount, acc->posX, acc->posY, acc->posZ), std::tuple(3, 0, -2, 5));
    EXPECT_EQ(StaticFunction::AccDataToAccKey(*acc), 300'504'855);

    const VoxelData voxel = StaticFunction::CalculKeyToVoxel(1'100'345);
    EXPECT_EQ(std::pair(voxel.partType, voxel.posIndex), std::pair(GameDefine::EPartsType::Head, 345));
    EXPECT_EQ(voxel.ToVoxelKey(), 1'100'345);

    TPassiveLevelUp level;
    level.value = 0.125f;
    // 12.5 per cent loses its fraction here, while the drain passive below keeps its 2.5.
    EXPECT_TRUE(StaticFunction::GetPassiveValueText(GameDefine::PassiveType::AttackSpeed, &level).ends_with("\n+12%"));
    EXPECT_EQ(StaticFunction::GetAccAbilityValueString(GameDefine::AccAbility::MoveSpeed, 1), "+0.6");
    EXPECT_EQ(StaticFunction::GetAccAbilityValueString(GameDefine::AccAbility::Hp, 2), "+200");
    level.value = 0.025f;
    EXPECT_TRUE(
        StaticFunction::GetPassiveValueText(GameDefine::PassiveType::DrainDeathHp, &level).ends_with("\n+2.5%"));
    EXPECT_EQ(StaticFunction::GetHeroGrowthValueText(GameDefine::GrowthType::Max, 0.5f), "");
    EXPECT_EQ(StaticFunction::GetBuffName(GameDefine::Buff::None), "없음");
    EXPECT_EQ(StaticFunction::GetBuffImgName(GameDefine::Buff::None), "");

    const LocaleManager& locale = LocalPlayer::LocaleManager();
    for (const auto& [count, text] :
         {std::pair<int64_t, const char*>{0, "0"}, {999, "999"}, {1000, "1,000"}, {-1500, "-1,500"}})
        EXPECT_EQ(locale.GetLocaleCount(count), text);
    EXPECT_EQ(locale.GetLocaleString(987654), "987654");
    EXPECT_EQ(StaticFunction::ColorToHex(Color32::From(StaticFunction::HexToColor("ff8000"))), "FF8000");
}

TEST_F(RunRulesTest, ASealStoneBeyondTheLastLevelKeepsTheLastLevelsBonus) {
    const TableManager& tables = LocalPlayer::TableManager();
    const auto items = tables.itemData.GetAllTable();
    const auto redStone = std::ranges::find_if(items, [](const TItem* inItem) {
        return inItem->itemType == GameDefine::ItemType::MindStone && inItem->itemData == "0";
    });
    ASSERT_NE(redStone, items.end());

    TUnit unit;
    unit.hp = 1000;
    unit.armor = 50;
    GameStruct::UnitStat stat(&unit);
    DungeonData& run = LocalPlayer::Run();
    int& level = run.mindStoneLevel[GameDefine::MindStone::Red];
    level = static_cast<int>(tables.mindStoneData.GetAllTable().size());
    stat.SetMindStoneStat();
    const auto lastBonus = std::pair(stat.mindStoneHp, stat.mindStoneArmor);
    // Without a bonus above zero the comparison below would hold even if both sides were empty.
    ASSERT_GT(lastBonus.first, 0);

    run.GetDungeonDropItem({.itemType = GameDefine::ItemType::MindStone, .itemID = (*redStone)->id});
    stat.SetMindStoneStat();
    EXPECT_EQ(std::pair(stat.mindStoneHp, stat.mindStoneArmor), lastBonus);
    // The message is built only on failure, so front() is not reached while the list is empty.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RunRulesTest, EvasionIsTheUnitsOwnPlusItsPassiveAndRelic) {
    TUnit unit;
    unit.evoid = 0.05f;
    GameStruct::UnitStat stat(&unit);
    EXPECT_FLOAT_EQ(stat.Evoid(), 0.05f);

    DungeonData& run = LocalPlayer::Run();
    run.heroPassive[GameDefine::PassiveType::Evoid] = 2;
    run.relicItems[GameDefine::RelicItem::EvoidUp] = true;
    stat.SetLevelUpPassiveStat();
    stat.SetWeaponCubeRelicStat();
    const auto* passive = LocalPlayer::TableManager().passiveData.at(GameDefine::PassiveType::Evoid);
    // The passive's share is read from the shipped table, so rebalancing it does not break the
    // sum; the relic's 0.1 is fixed here.
    EXPECT_FLOAT_EQ(stat.Evoid(), 0.05f + passive->levelUpValue.at(2) + 0.1f);
}

}  // namespace
