#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "actors/AHeroActor.h"
#include "data/LocalPlayer.h"
#include "data/StaticFunction.h"
#include "data/tables/TWeaponCollection.h"
#include "data/tables/TableManager.h"
#include "engine/Engine.h"
#include "engine/core/Text.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "stages/GameSceneManager.h"
#include "tests/play/driver/PlaySteps.h"
#include "tests/ui/ScreenLayout.h"
#include "tests/ui/lobby/HeroOnScreen.h"
#include "ui/common/cards/UISkillInform.h"
#include "ui/lobby/gear/UIWorldSkillManager.h"
#include "ui/lobby/gear/UIWorldWeaponCollection.h"

namespace {

using enum GameDefine::GrowthType;

/// The lobby of an account that has had its first scenes and help pages, so that every screen opens at a touch.
class GearScreens : public testing::Test {
protected:
    /// `inPrepare` changes the account before the lobby builds its lists.
    void Enter(const std::function<void()>& inPrepare = {}) {
        LocalPlayer::Instance().StartRoutine(&LocalPlayer::Cor_InitGame);
        Play("wait 0.5");
        for (const auto seen : {GameDefine::Theater::FirstLobby, GameDefine::Theater::Tutorial})
            Account().theater[seen] = true;
        Account().isHelpPage.fill(true);
        if (inPrepare) inPrepare();
        World::LoadScene("World");
        Play("until scene World; wait 4; until shown DungeonButton");
    }

    void Play(std::string_view inCommands) { PlaySteps(driver, inCommands); }

    bool IsShown(const std::string& inTarget) {
        try {
            driver.Run("expect " + inTarget);
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    }

    static AccountData& Account() { return LocalPlayer::Account(); }
    static std::vector<int>& HeroSkills() { return LocalPlayer::GamePlayInfo().unitData->skillIDList; }

    PlayDriver driver{Application::DataFolder(), 1};
};

TEST_F(GearScreens, EachGrowthLevelTakesItsOwnCurrencyAndOutlivesTheLaunch) {
    Enter([] {
        Account().silverCubeCount = 60;  // exactly the first attack level
        Account().stoneCount = 8;
    });
    Play("tap BuildUpButton; until shown 001/CubeButton; wait 3");

    Play("tap 001/CubeButton; until shown LevelUpPopup; expect LV.2");
    EXPECT_EQ(Account().cubeGrowthLevel[AttackPowerPer], 1);
    EXPECT_EQ(Account().silverCubeCount, 0);
    Play("wait 3; tap 001/CubeButton; until shown 큐브가 부족합니다");
    EXPECT_EQ(Account().cubeGrowthLevel[AttackPowerPer], 1);

    // The shards pay for the other track of the same kind, which rises on its own.
    Play("tap 001/StoneButton; wait 3; tap 001/StoneButton; until shown 조각이 부족합니다");
    EXPECT_EQ(Account().stoneGrowthLevel[AttackPowerPer], 1);
    EXPECT_EQ(Account().stoneCount, 0);

    // Level 5 is priced in gold cubes, however many silver ones there are.
    Account().cubeGrowthLevel[AttackPowerPer] = 4;
    Account().silverCubeCount = 1000;
    Account().goldCubeCount = 9;
    Play("tap LobbyButton; until shown BuildUpButton; tap BuildUpButton; until shown 001/CubeButton; wait 3");
    Play("tap 001/CubeButton; until shown 큐브가 부족합니다");
    Account().goldCubeCount = 10;
    Play("wait 3; tap 001/CubeButton; wait 0.5");
    EXPECT_EQ(Account().cubeGrowthLevel[AttackPowerPer], 5);
    EXPECT_EQ(Account().goldCubeCount, 0);
    EXPECT_EQ(Account().silverCubeCount, 1000);

    const int maxLevel = LocalPlayer::TableManager().growthData.at(Hp)->maxLevel;
    Account().cubeGrowthLevel[Hp] = maxLevel;
    Play("tap LobbyButton; until shown BuildUpButton; tap BuildUpButton; until shown 001/CubeButton; wait 3");
    Play("expect 005/CubeButton/MaxMark; tap 005/CubeButton; until shown 최대 레벨입니다");
    EXPECT_EQ(Account().cubeGrowthLevel[Hp], maxLevel);
    EXPECT_EQ(Account().silverCubeCount, 1000);

    // Every level bought was saved at once: a new launch finds them.
    Account().cubeGrowthLevel[Hp] = 0;
    Engine::Reset();
    LocalPlayer::Instance().StartRoutine(&LocalPlayer::Cor_InitGame);
    Play("wait 0.5");
    EXPECT_EQ(Account().cubeGrowthLevel[AttackPowerPer], 5);
    EXPECT_EQ(Account().stoneGrowthLevel[AttackPowerPer], 1);
    EXPECT_EQ(Account().goldCubeCount, 0);
}

TEST_F(GearScreens, TheChosenWeaponGoesToTheHeroAndTheCollectionShowsTheFinds) {
    Enter([] {
        Account().obtainWeapon = {{101, 7}, {102, 8}, {103, 9}, {104, 7}, {601, 12}, {201, 2}};
        LocalPlayer::GamePlayInfo().SetCollectionRewardWeaponLevel();
    });
    Play("tap DungeonButton; until shown WeaponChangeButton; wait 3; tap WeaponChangeButton; wait 3");

    Play("tap 003; expect 대검");
    const auto& hero = GameSceneManager::Instance().heroActor;
    EXPECT_EQ(LocalPlayer::GamePlayInfo().unitData->weaponData->weaponTable->id, 309);
    EXPECT_EQ(hero->unitData->weaponData->weaponTable->id, 309);

    // The first line's level is its fewest finds, and its first weapon with that count is marked as holding it back.
    Play("expect 0000001/Level; expect LV.7; expect +7%; tap 0000001; wait 0.5");
    EXPECT_FALSE(IsShown("도감의 줄을 완성하시면 무기 숙련도가 오릅니다"));
    Play("tap 0000002; until shown 도감의 줄을 완성하시면 무기 숙련도가 오릅니다");
    const auto countColor = [](const char* inSlot) {
        return World::FindObject(inSlot)->Find("Count")->Get<Label>()->color;
    };
    EXPECT_NE(countColor("101").g, countColor("102").g);
    EXPECT_TRUE(IsShown("201/Missing") == false);
    EXPECT_TRUE(IsShown("202/Missing"));

    // A drag turns the hero on the spot, by its sideways movement alone.
    const Vec3 standsAt = hero->myTransform->Position();
    Play("drag ModelDrag 90 40");
    EXPECT_NEAR(EulerAngles(hero->myTransform->LocalRotation()).y, 270, 1);
    EXPECT_EQ(hero->myTransform->Position(), standsAt);

    // The chosen weapon goes into the next run.
    Play("key Escape; until shown EnterButton; expect 널빤지 대검; wait 1; tap EnterButton; until scene Dungeon_Crypt");
    EXPECT_EQ(Account().lastEquipWeaponID, 309);
    Play("wait 3");
    EXPECT_EQ(GameSceneManager::Instance().heroActor->unitData->weaponData->weaponTable->id, 309);
}

TEST_F(GearScreens, TheWeaponViewFramesTheWholeHeroLeftOfTheWeaponCard) {
    Enter();
    Play("tap DungeonButton; until shown WeaponChangeButton; wait 3; tap WeaponChangeButton; wait 12");
    // The interface is 1280 wide with its origin in the middle, like the screen that the camera draws on.
    const float cardLeft =
        World::FindObject("EquipInform")->Get<Widget>()->RectIn(*World::FindObject("Screen")).min.x + ScreenSize.x / 2;
    const Rect seen = HeroOnScreen();
    EXPECT_GT(seen.min.x, 0);
    EXPECT_LT(seen.max.x, cardLeft);
    EXPECT_GT(seen.min.y, 0);
    EXPECT_LT(seen.max.y, ScreenSize.y);
}

// The collection's lines name a weapon kind over what it raises, two rows each in either language, whatever the
// words' lengths, so that no name sits alone on one row among names on two.
TEST_F(GearScreens, TheWeaponAndCollectionLineNamesReadAtTheirFullSizeAndEvenly) {
    for (const auto locale : {GameDefine::Locale::EN, GameDefine::Locale::KR}) {
        Enter([locale] { Account().locale = locale; });
        Play("tap DungeonButton; until shown WeaponChangeButton; wait 3; tap WeaponChangeButton; wait 3");
        std::vector<std::string> slots;
        const int lines = static_cast<int>(LocalPlayer::TableManager().weaponCollectionData.GetAllTable().size());
        for (int line = 1; line <= lines; ++line) slots.push_back(fmt::format("{:07}", line));
        const int weapons = static_cast<int>(LocalPlayer::GamePlayInfo().defaultWeaponData.size());
        for (int weapon = 1; weapon <= weapons; ++weapon) slots.push_back(fmt::format("{:03}", weapon));
        ASSERT_GT(lines, 0);
        ASSERT_GT(weapons, 0);
        for (size_t slot = 0; slot < slots.size(); ++slot) {
            Label& name = *World::FindObject(slots[slot])->Find("Name")->Get<Label>();
            EXPECT_EQ(name.PrintedFontSize(), name.fontSize) << name.Text();
            if (slot >= size_t(lines)) continue;
            EXPECT_EQ(std::ranges::count(name.Text(), '\n'), 1) << name.Text();
            EXPECT_LE(name.PrintedSize().y, name.size.y) << name.Text();  // and no word wraps onto a third
        }
    }
}

/// Where a shown widget lies on its canvas.
Rect BoxOf(const SceneObject& inObject) {
    return inObject.GetInParents<Canvas>()->RectOf(*inObject.Get<Widget>());
}

// The collection's two rows of line rewards keep the weapon kinds in one order, so that each kind's two bonuses stand
// one above the other.
TEST_F(GearScreens, TheTwoRowsOfLineRewardsKeepTheWeaponKindsInOneOrder) {
    Enter();
    Play("tap DungeonButton; until shown WeaponChangeButton; wait 3; tap WeaponChangeButton; wait 3");
    const auto row = [](const char* inGrid) {
        std::vector<const SceneObject*> slots;
        for (const SceneObject* slot : World::FindObject(inGrid)->Children())
            if (slot->IsShown()) slots.push_back(slot);
        std::ranges::sort(slots, {}, [](const SceneObject* inSlot) { return BoxOf(*inSlot).Center().x; });
        return slots;
    };
    const std::vector<const SceneObject*> upper = row("RewardGrid1"), lower = row("RewardGrid2");
    ASSERT_EQ(upper.size(), 6u);
    ASSERT_EQ(lower.size(), 6u);
    for (size_t column = 0; column < upper.size(); ++column) {
        const std::string& above = upper[column]->Find("Icon")->Get<Sprite>()->SpriteName();
        EXPECT_FALSE(above.empty());
        EXPECT_EQ(above, lower[column]->Find("Icon")->Get<Sprite>()->SpriteName())
            << upper[column]->Find("Name")->Get<Label>()->Text() << " over "
            << lower[column]->Find("Name")->Get<Label>()->Text();
        EXPECT_NEAR(BoxOf(*upper[column]).Center().x, BoxOf(*lower[column]).Center().x, 1);
    }
}

// Every line of the collection is one row of the grid or its last column, and the kind icon at that row's start or
// over that column is the icon of the line's bonus, so that a player reads off the grid which finds make which line.
// The icons are of one size and stand as far from the grid, the column's as the rows'.
TEST_F(GearScreens, EachCollectionLineIsARowOrTheLastColumnUnderItsKindsIcon) {
    Enter();
    Play("tap DungeonButton; until shown WeaponChangeButton; wait 3; tap WeaponChangeButton; wait 3");
    std::vector<const SceneObject*> legends;
    for (const char* name : {"RowKind1", "RowKind2", "RowKind3", "RowKind4", "RowKind5", "ColumnKind5"})
        legends.push_back(World::FindObject(name));
    const auto lines = LocalPlayer::TableManager().weaponCollectionData.GetAllTable();
    ASSERT_FALSE(lines.empty());
    std::optional<float> rowsApart;  // from the first line's icon to its nearest weapon's middle, less its half size
    for (const TWeaponCollection* line : lines) {
        std::vector<Vec2> centres;
        for (const int id : line->needIDs) centres.push_back(BoxOf(*World::FindObject(std::to_string(id))).Center());
        const auto along = [&](int inAxis) {
            return std::ranges::all_of(centres,
                                       [&](Vec2 inAt) { return std::abs(inAt[inAxis] - centres[0][inAxis]) < 1; });
        };
        const bool row = along(1), column = along(0);
        ASSERT_TRUE(row || column) << line->rewardName << " is neither a row nor a column of the grid";
        const int axis = row ? 1 : 0;
        const auto legend = std::ranges::find_if(legends, [&](const SceneObject* inLegend) {
            return std::abs(BoxOf(*inLegend).Center()[axis] - centres[0][axis]) < 1;
        });
        ASSERT_NE(legend, legends.end()) << line->rewardName << " has no kind icon beside its weapons";
        EXPECT_EQ((*legend)->Get<Sprite>()->SpriteName(), WeaponCollection::RewardImg(line->rewardType))
            << line->rewardName;
        const Rect icon = BoxOf(**legend), first = BoxOf(*legends.front());
        EXPECT_NEAR(icon.Size().x, first.Size().x, 0.5f) << (*legend)->name;
        EXPECT_NEAR(icon.Size().y, first.Size().y, 0.5f) << (*legend)->name;
        float apart = std::numeric_limits<float>::max();
        for (const Vec2 at : centres) apart = std::min(apart, std::abs(at[1 - axis] - icon.Center()[1 - axis]));
        apart -= icon.Size()[1 - axis] / 2;
        if (!rowsApart) rowsApart = apart;
        EXPECT_NEAR(apart, *rowsApart, 1) << (*legend)->name << " stands apart from its weapons unlike the others";
        // The icon leads its line, before the row's first weapon or over the column's, not after its last.
        EXPECT_LT(glm::distance(icon.Center(), centres.front()), glm::distance(icon.Center(), centres.back()))
            << (*legend)->name << " stands at the end of its line";
    }
}

/// A name reads apart from its button's edges and from what stands beside it on the button.
void ExpectRoom(const char* inTag, Label& ioName, const Rect& inButton, std::initializer_list<Rect> inBeside) {
    constexpr float Edge = 6, Apart = 6;
    const Rect text = TextOnCanvas(ioName);
    EXPECT_EQ(ioName.PrintedFontSize(), ioName.fontSize) << inTag << ioName.Text();
    EXPECT_GE(text.min.x - inButton.min.x, Edge) << inTag << ioName.Text() << " reaches its button's left edge";
    EXPECT_GE(inButton.max.x - text.max.x, Edge) << inTag << ioName.Text() << " reaches its button's right edge";
    for (const Rect& beside : inBeside)
        EXPECT_TRUE(Rect(beside.min - Vec2(Apart, 0), beside.max + Vec2(Apart, 0)).Intersection(text).IsEmpty())
            << inTag << ioName.Text() << " runs into what stands beside it";
}

// Every weapon that the weapon view offers for a run, and every skill of the skill view and its collection, in
// either language: each name stands clear of its button's edges and of the icons and words beside it.
TEST_F(GearScreens, TheNamesOfTheWeaponAndSkillViewsStandClearOfTheirButtonsEdges) {
    for (const auto locale : {GameDefine::Locale::EN, GameDefine::Locale::KR}) {
        const char* tag = locale == GameDefine::Locale::KR ? "KR " : "EN ";
        Enter([locale] { Account().locale = locale; });
        Play("tap DungeonButton; until shown WeaponChangeButton; wait 3; tap WeaponChangeButton; wait 3");
        const int weapons = static_cast<int>(LocalPlayer::GamePlayInfo().defaultWeaponData.size());
        ASSERT_GT(weapons, 0);
        for (int weapon = 1; weapon <= weapons; ++weapon) {
            const SceneObject& slot = *World::FindObject(fmt::format("{:03}", weapon));
            ExpectRoom(tag, *slot.Find("Name")->Get<Label>(), BoxOf(slot), {BoxOf(*slot.Find("Icon"))});
        }
        const int lines = static_cast<int>(LocalPlayer::TableManager().weaponCollectionData.GetAllTable().size());
        for (int line = 1; line <= lines; ++line) {
            const SceneObject& slot = *World::FindObject(fmt::format("{:07}", line));
            ExpectRoom(tag, *slot.Find("Name")->Get<Label>(), BoxOf(slot), {});
            // The level and the bonus stand apart from the tile's top and right edges and from the lock's box.
            const Rect tile = BoxOf(slot), lock = BoxOf(*slot.Find("Locked"));
            for (const char* part : {"Level", "Value"}) {
                Label& words = *slot.Find(part)->Get<Label>();
                const Rect text = TextOnCanvas(words);
                EXPECT_GE(tile.max.y - text.max.y, 10) << tag << words.Text() << " reaches its tile's top edge";
                EXPECT_GE(tile.max.x - text.max.x, 5) << tag << words.Text() << " reaches its tile's right edge";
                EXPECT_GE(text.min.x - lock.max.x, 5) << tag << words.Text() << " runs into the lock's box";
            }
        }

        Play("tap BackButton; until shown SkillChangeButton; wait 1; tap SkillChangeButton; wait 3");
        const SceneObject& card = *World::FindObject("SkillSlot1");
        std::vector<int> skills = LocalPlayer::GamePlayInfo().defaultSkills;
        for (const TSkillCollection* row : LocalPlayer::TableManager().skillCollectionData.GetAllTable())
            skills.push_back(row->skillID);
        for (const int skill : skills) {
            card.Find("Card")->Get<UISkillInform>()->SetSkillInform(skill);
            ExpectRoom(tag, *card.Find("SkillName")->Get<Label>(), BoxOf(card),
                       {TextOnCanvas(*card.Find("SkillAttackType")->Get<Label>())});
        }
        Play("tap CollectionButton; until shown CollectionClose; wait 0.5");
        int names = 0;
        for (const SceneObject* slot : World::FindObject("CollectionGrid")->Children()) {
            if (!slot->IsShown() || !slot->Find("SkillName")) continue;
            ++names;
            ExpectRoom(tag, *slot->Find("SkillName")->Get<Label>(), BoxOf(*slot), {BoxOf(*slot->Find("GetMark"))});
        }
        EXPECT_GT(names, 0);
    }
}

TEST_F(GearScreens, TheDiceRerollForFreeAndARollCutShortLeavesRerollingPossible) {
    Enter([] { Account().ticketCount = 0; });
    Play("tap DungeonButton; until shown SkillChangeButton; wait 3; tap SkillChangeButton; wait 3");
    const std::vector<int> pool = Account().GetCompleteCollectSkillID();
    const Ref<UIWorldSkillManager> view = World::Find<UIWorldSkillManager>();
    ASSERT_TRUE(view);

    Play("tap RerollButton; wait 0.2");
    EXPECT_TRUE(view->isDiceDirection);
    const std::vector<int> drawn = HeroSkills();
    Play("tap RerollButton; wait 2");
    EXPECT_EQ(HeroSkills(), drawn);  // the second tap fell on rolling dice
    EXPECT_FALSE(view->isDiceDirection);
    for (const int skillID : drawn) EXPECT_NE(std::ranges::find(pool, skillID), pool.end()) << skillID;
    EXPECT_EQ(World::FindObject("Dice1")->Find("Face")->Get<Sprite>()->SpriteName(),
              LocalPlayer::TableManager().skillData.GetTable(drawn[0])->skillImg);

    // Back to the dungeon view mid-roll: the roll ends with the dice at rest on the new skills.
    Play("tap RerollButton; wait 0.3; tap BackButton; wait 1; tap SkillChangeButton; wait 1");
    EXPECT_FALSE(view->isDiceDirection);
    const SceneObject& die = *World::FindObject("Dice1");
    EXPECT_EQ(die.LocalRotation(), NoRotation);
    EXPECT_TRUE(die.Find("Face")->IsActive());
    EXPECT_FALSE(die.Find("Other")->IsActive());
    EXPECT_EQ(die.Find("Face")->Get<Sprite>()->SpriteName(),
              LocalPlayer::TableManager().skillData.GetTable(HeroSkills()[0])->skillImg);

    // Leaving the dungeon screen mid-roll stops the dice, and they roll again on the next visit.
    Play("tap RerollButton; wait 0.2; key Escape; key Escape; until shown DungeonButton");
    EXPECT_FALSE(view->isDiceDirection);
    Play("tap DungeonButton; until shown SkillChangeButton; wait 3; tap SkillChangeButton; wait 3");
    Play("tap RerollButton; wait 0.2");
    EXPECT_TRUE(view->isDiceDirection);
    EXPECT_EQ(Account().ticketCount, 0);
}

TEST_F(GearScreens, TheSkillCollectionCountsFindsAgainstNeedsAndListsCompleteOnesFirst) {
    Enter([] { Account().skillCollections = {{10005, 12}, {10006, 1}}; });
    Play("tap DungeonButton; until shown SkillChangeButton; wait 3; tap SkillChangeButton; wait 3");
    Play("tap CollectionButton; until shown CollectionClose; wait 0.5");

    // 10005 needs 3 and has 12; 10006 needs 2 and has 1; the default 10001 is complete without a find.
    const auto slot = [](int inOrder) { return World::FindObject(fmt::format("{:09}", inOrder)); };
    ASSERT_NE(slot(10005), nullptr);
    EXPECT_EQ(slot(10005)->Find("Count/Cur")->Get<Label>()->Text(), "12");
    EXPECT_TRUE(slot(10005)->Find("GetMark")->IsActive());
    ASSERT_NE(slot(1'010'006), nullptr);
    EXPECT_EQ(slot(1'010'006)->Find("Count/Cur")->Get<Label>()->Text(), "1");
    EXPECT_FALSE(slot(1'010'006)->Find("GetMark")->IsActive());
    ASSERT_NE(slot(10001), nullptr);
    EXPECT_EQ(slot(10001)->Find("Count/Cur")->Get<Label>()->Text(), "1");
    Play("tap CollectionClose; until gone CollectionClose");
}

TEST_F(GearScreens, TheStoryBookReadsInTheAccountsLanguageAndTheTrainingYardNeedsNoTickets) {
    Enter([] {
        Account().locale = GameDefine::Locale::EN;
        Account().ticketCount = 0;
    });
    Play("tap BuildUpButton; until shown StoryBookButton; wait 3; tap StoryBookButton; until shown StoryClose");
    const LocaleManager& locale = LocalPlayer::LocaleManager();
    const TStoryBook& first = *LocalPlayer::TableManager().storyBookData.GetTable(1);
    Play("expect The First Brick; tap 0001; expect " + locale.TranslateText(first.storyContent));
    for (const TStoryBook* page : LocalPlayer::TableManager().storyBookData.GetAllTable()) {
        EXPECT_NE(locale.TranslateText(page->storyTitle), page->storyTitle) << page->id;
        EXPECT_NE(locale.TranslateText(page->storyContent), page->storyContent) << page->id;
    }
    // The story on the page, and it alone, is marked in the list.
    const auto marked = [] {
        std::vector<std::string> slots;
        for (const SceneObject* slot : World::FindObject("StoryGrid")->Children())
            if (slot->IsShown() && slot->Find("SelectMark")->IsShown()) slots.push_back(slot->name);
        return slots;
    };
    EXPECT_EQ(marked(), std::vector<std::string>{"0001"});
    Play("tap 0003");
    EXPECT_EQ(marked(), std::vector<std::string>{"0003"});
    Play("tap StoryClose; until gone StoryClose; tap CraftButton; until scene Craft");
    EXPECT_EQ(LocalPlayer::GamePlayInfo().loadStageID, GameDefine::CraftStageID);
    EXPECT_EQ(Account().ticketCount, 0);
}

}  // namespace
