#include <gtest/gtest.h>

#include "data/LocalPlayer.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widget.h"
#include "tests/play/driver/PlaySteps.h"
#include "ui/lobby/UIWorldManager.h"

namespace {

/// The lobby of an account that has seen its first cut-scenes, so that nothing stands between it and the screens.
class Lobby : public testing::Test {
protected:
    void Enter(bool inAfterDeath = false) {
        LocalPlayer::Instance().StartRoutine(&LocalPlayer::Cor_InitGame);
        Play("wait 0.5");
        for (const auto seen : {GameDefine::Theater::FirstLobby, GameDefine::Theater::Tutorial})
            LocalPlayer::Account().theater[seen] = true;
        LocalPlayer::GamePlayInfo().isRevive = inAfterDeath;
        World::LoadScene("World");
        Play("until scene World");
        if (inAfterDeath) Play("wait 1.8; shot lobby_revive; expect 부활!");
        Play("wait 4; until shown DungeonButton");
    }

    void Play(std::string_view inCommands) { PlaySteps(driver, inCommands); }

    static AccountData& Account() { return LocalPlayer::Account(); }

    /// The enter button wears its locked look, which it has while it refuses the stage shown.
    static bool IsEnterLocked() {
        const SceneObject* button = World::FindObject("EnterButton");
        const SceneObject* look = button ? button->Find("Locked") : nullptr;
        return look && look->IsShown();
    }

    PlayDriver driver{Application::DataFolder(), 1};
};

TEST_F(Lobby, EntryIsRefusedWithTooFewTicketsAndIntoAStageNotYetOpen) {
    Enter();
    Account().ticketCount = 4;
    Play("tap DungeonButton; until shown EnterButton; wait 1");
    EXPECT_FALSE(IsEnterLocked()) << "the first dungeon is open";
    Play("tap EnterButton; until shown 입장권이 부족합니다");

    // A drag moves the carousel on to the second dungeon, which the first one's clear has not opened yet: the button
    // looks locked, and it is.
    Account().ticketCount = 20;
    Play("drag StageScroll -300 0; wait 2");
    EXPECT_TRUE(IsEnterLocked()) << "the button shows bright on a dungeon that it refuses";
    Play("tap EnterButton; until shown 이전 스테이지를 클리어 하셔야 입장 가능합니다");
    EXPECT_EQ(Account().ticketCount, 20);

    // Past the last stage the button does nothing, and three steps back reach the first, which is open.
    Play("tap StageUpButton; tap StageUpButton; tap StageUpButton; wait 1.5; shot lobby_dungeon_last");
    EXPECT_TRUE(IsEnterLocked());
    Play("tap StageDownButton; tap StageDownButton; tap StageDownButton; wait 1.5");
    EXPECT_FALSE(IsEnterLocked()) << "back on the open dungeon the button still looks locked";
    Play("tap EnterButton");
    EXPECT_EQ(Account().ticketCount, 15);
    EXPECT_EQ(LocalPlayer::GamePlayInfo().loadStageID, 1000);
}

TEST_F(Lobby, APaidEntryTakesFiveTicketsAndAlwaysEndsInTheStage) {
    Enter();
    Play("tap DungeonButton; until shown EnterButton; wait 1");
    const int64_t entryTime = Clock::NowTicks();
    Play("tap EnterButton");
    EXPECT_EQ(Account().ticketCount, 15);
    EXPECT_GE(Account().lastUpTicketTimeTick, entryTime);  // at the cap the clock starts from the entry
    EXPECT_EQ(Preferences::GetInt("StageID"), 1000);

    // Taps are blocked now, so the entry is not paid twice; the back key is not blocked, and the entry goes through
    // all the same.
    Play("key Return; wait 0.2; key Escape; until scene Dungeon_Crypt");
    EXPECT_EQ(Account().ticketCount, 15);
    EXPECT_EQ(LocalPlayer::GamePlayInfo().loadStageID, 1000);
    EXPECT_EQ(LocalPlayer::GamePlayInfo().currentHp, 0);
}

// A save that remembers a dungeon that no card stands for (a clear recorded as stage 0) still opens the screen on a
// whole card, which the arrows and Enter act on: it once stayed between two cards and took no input.
TEST_F(Lobby, ARememberedStageThatStartsNoDungeonIsPassedOver) {
    Enter();
    Preferences::SetInt("StageID", 0);
    Account().stageClearData[0] = 1;
    Play("tap DungeonButton; until shown EnterButton; wait 1.5");
    const SceneObject& scroll = *World::FindObject("StageScroll");
    const Rect view = scroll.Get<Widget>()->RectIn(scroll);
    const Rect card = scroll.Find("StageGrid/00001")->Get<Widget>()->RectIn(scroll);
    EXPECT_TRUE(view.Contains(card.min) && view.Contains(card.max)) << "the first dungeon's card is cut";
    EXPECT_FALSE(IsEnterLocked());

    Play("tap StageUpButton; wait 1.5");
    EXPECT_TRUE(IsEnterLocked()) << "the arrow did not move on to the second dungeon";
    Play("tap StageDownButton; wait 1.5; tap EnterButton");
    EXPECT_EQ(Preferences::GetInt("StageID"), 1000);
    EXPECT_EQ(Account().ticketCount, 15) << "Enter did not take the first dungeon";
}

TEST_F(Lobby, TheTutorialIsPlayedAgainForNoTickets) {
    Enter();
    Account().ticketCount = 0;
    const int64_t clock = Account().lastUpTicketTimeTick;
    Play(
        "tap DungeonButton; until shown TutoButton; wait 1; tap TutoButton; until shown 튜토리얼을 다시 하시겠습니까?");
    Play("tap CancelButton; wait 0.5; tap TutoButton; wait 0.5; tap OkButton; until scene Tutorial");
    EXPECT_EQ(LocalPlayer::GamePlayInfo().loadStageID, 100001);
    EXPECT_EQ(Account().lastEquipWeaponID, LocalPlayer::GamePlayInfo().unitData->weaponData->weaponTable->id);
    EXPECT_EQ(Account().lastUpTicketTimeTick, clock);
}

TEST_F(Lobby, AQuestionAskedOnTheWayToTheTutorialGoesWithTheLobby) {
    LocalPlayer::Instance().StartRoutine(&LocalPlayer::Cor_InitGame);
    Play("wait 0.5");
    Account().theater[GameDefine::Theater::FirstLobby] = true;
    World::LoadScene("World");
    Play("until scene World; wait 4; until shown DungeonButton; tap DungeonButton; until shown 잠깐!");
    // The back key, while the goddess has the screen, asks whether to quit; the question goes with the lobby.
    for (int tries = 0; tries < 600 && World::SceneName() == "World"; ++tries)
        Play(World::FindObject("OkButton") ? "wait 0.1" : "key Escape");
    Play("until scene Tutorial; wait 0.5");
    EXPECT_EQ(World::FindObject("OkButton"), nullptr);
}

TEST_F(Lobby, TheBackKeyGoesOneLevelUp) {
    Enter();
    Play("tap DungeonButton; until shown EnterButton; key Escape; until shown DungeonButton; expect BuildUpButton");
    // The first back key closes the goddess's page about the screen
    Play(
        "tap ModelButton; until gone DungeonButton; wait 1; key Escape; wait 1; key Escape; until shown DungeonButton");
    // The first visit shows the growth help page; the back key closes it before it leaves the screen.
    Play("tap BuildUpButton; until shown HelpCloseButton; key Escape; until gone HelpCloseButton");
    Play("key Escape; until shown DungeonButton");
    Play("key Escape; until shown 게임을 종료하시겠습니까?; key Escape; until gone 게임을 종료하시겠습니까?");
    EXPECT_FALSE(Application::IsQuitting());
}

// A panel opened over a screen, which its own close button shuts: the back key shuts it alone, and the next one goes a
// level up from the screen.
TEST_F(Lobby, TheBackKeyOnAPanelOverAScreenShutsThePanelAlone) {
    const struct {
        const char* panel;  // what the back key should shut
        const char* reach;  // from the lobby menu to the screen
        const char* open;
        const char* screen;  // shown on the screen under the panel
        const char* leave;   // the second back key, and back to the lobby menu
    } cases[] = {
        {"StoryBookRoot", "tap BuildUpButton; until shown StoryBookButton",
         "tap StoryBookButton; until shown StoryBookRoot", "StoryBookButton", "key Escape; until shown DungeonButton"},
        {"FullRoot", "tap BuildUpButton; until shown StoryBookButton", "tap ShowButton; until shown FullRoot",
         "StoryBookButton", "key Escape; until shown DungeonButton"},
        {"CollectionRoot",
         "tap DungeonButton; until shown EnterButton; tap SkillChangeButton; until shown CollectionButton",
         "tap CollectionButton; until shown CollectionRoot", "CollectionButton",
         "key Escape; until gone CollectionButton; until shown EnterButton; key Escape; until shown DungeonButton"},
        {"FullRoot", "tap DungeonButton; until shown EnterButton", "tap ShowButton; until shown FullRoot",
         "EnterButton", "key Escape; until shown DungeonButton"},
        {"AccReveal", "tap DungeonButton; until shown EnterButton; tap ShopButton; until shown AccTabButton",
         "tap AccTabButton; tap 400; tap OkButton; until shown AccRevealClose", "AccTabButton",
         "key Escape; until gone AccTabButton; until shown EnterButton; key Escape; until shown DungeonButton"},
    };
    for (const auto& [panel, reach, open, screen, leave] : cases) {
        SCOPED_TRACE(fmt::format("{} over {}", panel, screen));
        Enter();                          // afresh, so that a case left astray does not lead the next one
        Account().silverCubeCount = 400;  // an accessory box's price
        Play(reach);
        Play("wait 1");
        if (World::FindObject("HelpCloseButton")) Play("key Escape; until gone HelpCloseButton");
        Play(open);
        Play("key Escape; wait 1");
        EXPECT_EQ(World::FindObject(panel), nullptr) << "the panel is still open";
        EXPECT_NE(World::FindObject(screen), nullptr) << "the screen went with the panel";
        Play(leave);
    }
}

TEST_F(Lobby, ASubViewMovesTheCameraAloneAndItSettlesOnTheAnchor) {
    Enter();
    const auto spot = [](std::string_view inName) { return World::FindObject(inName)->Position(); };
    const auto anchor = [](std::string_view inName) {
        return World::FindObject("CameraAnchors")->Find(inName)->Position();
    };
    const Vec3 hero = spot("HeroCarrier"), light = spot("KeyLight");
    UIWorldManager::Instance().CameraMove(UIWorldManager::WorldType::Weapon);
    Play("wait 1");
    EXPECT_LT(Distance(spot("LobbyCamera"), anchor("Weapon")), 0.1f * Distance(anchor("Lobby"), anchor("Weapon")));
    Play("wait 10");
    EXPECT_EQ(spot("LobbyCamera"), anchor("Weapon"));
    EXPECT_EQ(spot("HeroCarrier"), hero);
    EXPECT_EQ(spot("KeyLight"), light);
    EXPECT_EQ(UIWorldManager::Instance().currentWorld, UIWorldManager::WorldType::Lobby);
}

TEST_F(Lobby, AfterADeathTheHeroRisesFromTheBox) {
    Enter(true);
    EXPECT_FALSE(LocalPlayer::GamePlayInfo().isRevive);
    EXPECT_TRUE(Account().theater.contains(GameDefine::Theater::FirstDie));
}

}  // namespace
