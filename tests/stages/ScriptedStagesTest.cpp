#include <gtest/gtest.h>

#include <fmt/ranges.h>

#include <functional>

#include "actors/AHeroActor.h"
#include "actors/AMonsterActor.h"
#include "actors/drops/DropItemObject.h"
#include "app/Launch.h"
#include "data/LocalPlayer.h"
#include "data/combat/SkillData.h"
#include "engine/Engine.h"
#include "engine/animation/StateMachine.h"
#include "engine/core/Text.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PlacedShape.h"
#include "engine/platform/Application.h"
#include "engine/scene/World.h"
#include "stages/StageBuilder.h"
#include "stages/intro/IntroGameManager.h"
#include "stages/theater/TheaterManager.h"
#include "stages/theater/UISimpleConversation.h"
#include "stages/tutorial/GameSceneTutoManager.h"
#include "tests/FreshWorld.h"
#include "tests/play/driver/PlaySteps.h"

namespace {

/// The shipped scene of a scripted stage, entered as a run would enter it.
class ScriptedStages : public testing::Test {
protected:
    void Enter(const std::string& inScene, int inStageID) {
        LocalPlayer::Instance().StartRoutine(&LocalPlayer::Cor_InitGame);
        Play("wait 0.5");
        LocalPlayer::GamePlayInfo().loadStageID = inStageID;
        LocalPlayer::Run().DungeonStart();
        World::LoadScene(inScene);
        Play("until scene " + inScene + "; wait 1");
    }

    void Play(std::string_view inCommands) { PlaySteps(driver, inCommands); }

    static bool IsOpen(int inPortal) {
        const std::string name = "Portal" + std::to_string(inPortal);
        for (const SceneObject* root : World::Roots())
            if (root->name == name) return root->IsActive();
        throw std::runtime_error("the scene has no " + name);
    }

    PlayDriver driver{Application::DataFolder(), 1};
};

}  // namespace

TEST_F(ScriptedStages, EachTutorialPortalOpensForWhatItsStepTeachesAndEveryEntryMovesOn) {
    Enter("Tutorial", 100001);
    auto& tutorial = static_cast<GameSceneTutoManager&>(GameSceneManager::Instance());
    AHeroActor& hero = *tutorial.heroActor;
    const SkillPtr skill = hero.unitSkill->GetSkillDataByType(GameDefine::SkillType::Skill).at(0);
    AMonsterActor* monster = StageBuilder::Instance().activeAnemyActors.begin()->second;
    EXPECT_EQ(tutorial.tutoStep, 1);
    EXPECT_TRUE(IsOpen(1));
    EXPECT_FALSE(IsOpen(2));

    tutorial.OnMoveHero(hero.Position());  // a monster's blow teaches as well as the hero's
    tutorial.StartSkill(monster, monster->unitSkill->GetSkillDataByType(GameDefine::SkillType::Normal).at(0));
    EXPECT_EQ(tutorial.tutoStep, 2);
    EXPECT_TRUE(IsOpen(2));

    tutorial.OnMoveHero(hero.Position());
    skill->skillUpCount = 0;
    tutorial.StartSkill(&hero, skill);
    EXPECT_FALSE(IsOpen(3));
    skill->skillUpCount = 1;
    tutorial.StartSkill(&hero, skill);
    EXPECT_TRUE(IsOpen(3));

    tutorial.OnMoveHero(hero.Position());
    tutorial.ShowActorState(&hero, GameDefine::StateHudType::ChainSkill);
    for (const int portal : {4, 5, 6}) EXPECT_TRUE(IsOpen(portal)) << portal;

    // The same portal taken again still moves on, and the last step stays the last.
    for (const int step : {5, 6, 7, 7}) {
        tutorial.OnMoveHero(hero.Position());
        EXPECT_EQ(tutorial.tutoStep, step);
    }
}

// Once the chain yard's lesson is over, her reminder of how to chain answers a start that can neither make a chain nor
// begin one, never the charged skill that begins it, and goes when the chain is made.
TEST_F(ScriptedStages, TheChainYardsReminderAnswersOnlyAStartThatCannotChainAndGoesWithTheChain) {
    Enter("Tutorial", 100001);
    auto& tutorial = static_cast<GameSceneTutoManager&>(GameSceneManager::Instance());
    AHeroActor& hero = *tutorial.heroActor;
    const SkillPtr skill = hero.unitSkill->GetSkillDataByType(GameDefine::SkillType::Skill).at(0);
    for (int step = 1; step < 4; ++step) tutorial.OnMoveHero(hero.Position());
    Play("until shown 건너뛰기; tap 건너뛰기; until shown 더 강력한 데미지를 줄 수 있어; wait 3");
    const auto isSaying = [&] { return TheaterManager::Instance().BubbleOf(tutorial.goddessActor->actorIdx); };
    ASSERT_FALSE(isSaying());

    skill->skillUpCount = 1;  // charged, or chained from a charged one
    tutorial.StartSkill(&hero, skill);
    EXPECT_FALSE(isSaying());
    skill->skillUpCount = 0;
    tutorial.StartSkill(&hero, skill);
    EXPECT_TRUE(isSaying());
    Play("wait 0.3");
    tutorial.ShowActorState(&hero, GameDefine::StateHudType::ChainSkill);
    EXPECT_TRUE(IsOpen(4));
    EXPECT_FALSE(isSaying());
}

TEST_F(ScriptedStages, AYardsTalkOpensOverNoBubbleOfTheYardBefore) {
    // The first yard's talk skipped and the hero straight into its portal, while the goddess is still speaking.
    Enter("Tutorial", 100001);
    Play("tap 건너뛰기; until shown 뭐든 처음이 중요하니\\n하나하나 알려줄게; walk into Portal1; until shown 건너뛰기");
    const auto bubbles = World::FindAll<UISimpleConversationSlot>();
    EXPECT_TRUE(std::ranges::none_of(bubbles, [](const auto* inSlot) { return inSlot->Object().IsShown(); }));

    // Her lessons of the new yard still follow its talk.
    Play("tap 건너뛰기; until shown 공격과 회피에 대해서\\n연습해볼거야");
}

TEST_F(ScriptedStages, AnIntroWallOpensOnlyWhenTheLastMonsterOfItsWaveFalls) {
    Enter("IntroTutorial", 100001);
    auto& intro = static_cast<IntroGameManager&>(GameSceneManager::Instance());
    SceneObject& firstWall = *World::FindObject("Wall1");
    intro.step = IntroGameManager::IntroStep::GameStart;
    intro.OnWallTrigger();
    EXPECT_EQ(intro.step, IntroGameManager::IntroStep::EnemyShow1);

    auto& alive = StageBuilder::Instance().activeAnemyActors;
    ASSERT_EQ(alive.size(), 3u);
    while (alive.size() > 1) {
        AMonsterActor* monster = alive.begin()->second;
        intro.OnDieActor(monster);
        StageBuilder::Instance().DeactiveMonsterActor(monster);
        Play("wait 2");
        EXPECT_EQ(firstWall.LocalScale(), Vec3{1});
    }
    intro.OnDieActor(alive.begin()->second);
    Play("wait 2");
    EXPECT_EQ(firstWall.LocalScale(), Vec3{0});

    intro.OnDieActor(intro.heroActor);  // the intro's hero cannot lose
    EXPECT_EQ(intro.step, IntroGameManager::IntroStep::EnemyShow1);
}

TEST_F(ScriptedStages, ATutorialFoeThatFallsPaysItsDropToTheHeroAsADungeonFoeWould) {
    Enter("Tutorial", 100001);
    AMonsterActor* foe = nullptr;
    for (const auto& [index, monster] : StageBuilder::Instance().activeAnemyActors)
        if (monster->unitTable->id != 5) foe = monster;  // not one of the dummies
    ASSERT_NE(foe, nullptr);
    EXPECT_EQ(LocalPlayer::Run().goldCount, 0);
    Play("tap 건너뛰기; wait 2");  // past the foes' rising from the ground, in which nothing harms them

    foe->TakeDamage(foe->CurrentHp() * 2, GameDefine::Damage::Normal);
    Play("wait 25");  // the drop flies to the hero from a yard of its own
    EXPECT_TRUE(foe->IsDie());
    EXPECT_GT(LocalPlayer::Run().goldCount, 0);
    EXPECT_EQ(LocalPlayer::Run().deadMonsterCount, 1);
}

// Loot that lies in a yard is loot that the hero takes: a cube, a coin or a scroll set down as scenery looks like a
// drop, and the player who walks onto it after her word that kills give cubes finds it will not come to him.
TEST_F(ScriptedStages, NoTutorialYardShowsLootThatTheHeroCannotTake) {
    Enter("Tutorial", 100001);
    std::vector<std::string> untakable;
    const std::function<void(const SceneObject&)> look = [&](const SceneObject& inObject) {
        if (!inObject.IsActive() || inObject.Get<DropItemObject>()) return;  // a drop flies home to the hero
        if (inObject.name.starts_with("Drop_")) untakable.push_back(inObject.Parent()->name + "/" + inObject.name);
        for (const SceneObject* child : inObject.Children()) look(*child);
    };
    for (const SceneObject* root : World::Roots()) look(*root);
    EXPECT_TRUE(untakable.empty()) << fmt::format("{}", fmt::join(untakable, ", "));
}

TEST_F(ScriptedStages, TheIntroHeroLivesLikeAnyHeroButHisWoundsCloseBeforeTheyFellHim) {
    Enter("IntroTutorial", 100001);
    AHeroActor& hero = *GameSceneManager::Instance().heroActor;
    const int life = hero.unitStat.Hp();
    EXPECT_LE(life, LocalPlayer::TableManager().unitData[1]->hp * 2);  // his bar reads like the player's hero's

    hero.TakeDamage(life * 3 / 5, GameDefine::Damage::Normal);
    EXPECT_LT(hero.GetHpPer(), 0.5f);
    Play("wait 1.5");
    EXPECT_EQ(hero.CurrentHp(), life);

    // Blow after blow, faster than any pack of the intro strikes, never brings him down.
    for (int blow = 0; blow < 40; ++blow) {
        hero.TakeDamage(life / 10, GameDefine::Damage::Normal);
        Play("wait 0.5");
    }
    EXPECT_FALSE(hero.IsDie());
    EXPECT_GT(hero.CurrentHp(), 0);
}

TEST(FirstScene, AStageOpenedOnItsOwnIsRefusedInASentenceNotACrash) {
    for (const std::string scene : {"Tutorial", "Dungeon_Crypt", "Boss_Crypt", "Craft"}) {
        try {
            OpenFirstScene({.scene = scene});
            ADD_FAILURE() << scene << " opened with no stage row";
        } catch (const std::runtime_error& refusal) {
            EXPECT_EQ(std::string(refusal.what()),
                      "The scene " + scene + " is a stage, which the game enters only with a run.");
        }
        Engine::Reset();
    }
}

TEST_F(ScriptedStages, ADashingSkillCastAtAWallLeavesTheHerosBodyOutsideEveryWall) {
    // The tutorial's chain yard at its right and left walls and its front kerb, from near and from a stroke's length
    // away; the intro's lane at its right wall and at the first brick wall across it.
    struct Case {
        std::string scene;
        Vec3 start, heading;
    };
    const std::vector<Case> cases{
        {"Tutorial", {314, 0, 0}, {1, 0, 0}},        {"Tutorial", {318, 0, 5}, {1, 0, 0}},
        {"Tutorial", {286, 0, 0}, {-1, 0, 0}},       {"Tutorial", {300, 0, -10}, {0, 0, -1}},
        {"IntroTutorial", {1010, 0, 20}, {1, 0, 0}}, {"IntroTutorial", {1000, 0, 44}, {0, 0, 1}}};
    constexpr int DashSlash = 10004;
    std::string entered;
    for (const Case& test : cases) {
        if (test.scene != entered) Enter(entered = test.scene, 100001);
        AHeroActor& hero = *GameSceneManager::Instance().heroActor;
        std::vector<const Collider*> walls;
        for (const Collider* collider : World::FindAll<Collider>())
            if (collider->Object().layer == Layer::Named("Wall") && !collider->trigger) walls.push_back(collider);
        const float bodyRadius = hero.Object().Get<NavAgent>()->radius * hero.Object().WorldScale().x;
        const auto inWall = [&] {
            const PlacedShape body =
                PlacedShape::Capsule(hero.Position() + Vec3{0, bodyRadius, 0}, bodyRadius, 0, NoRotation);
            return std::ranges::any_of(walls,
                                       [&](const Collider* inWall) { return PlacedShape::Of(*inWall).Overlaps(body); });
        };

        hero.MoveEnforcePos(test.start);
        hero.FaceDirection(test.heading);
        Play("wait 0.5");
        hero.unitSkill->ChangeActiveSkill({DashSlash});
        const SkillPtr skill = hero.unitSkill->FindSKillData(DashSlash);
        hero.unitSkill->currentStemina = hero.unitSkill->maxStemina;
        skill->currentCoolTime = skill->coolTime;
        hero.StartPressSkillButton(skill);
        Play("wait 0.02");
        hero.EndPressSkillButton(skill);
        const float before = glm::dot(hero.Position(), test.heading);
        for (int frame = 0; frame < 90; ++frame) {
            Play("wait 0.02");
            ASSERT_FALSE(inWall()) << test.scene << " from " << test.start.x << ", " << test.start.z << " at frame "
                                   << frame;
        }
        EXPECT_GT(glm::dot(hero.Position(), test.heading), before + 0.4f)
            << test.scene << " from " << test.start.x << ", " << test.start.z << ": the stroke did not carry him";
    }
}

TEST_F(ScriptedStages, TheIntroHeroWalkingStraightUpTheLaneFromAnywhereAcrossItIsTakenAtItsEnd) {
    // Past the second wall, from the lane's left wall to its right one, the player holds the stick up and nothing else.
    for (const float x : {986.5f, 991.f, 995.f, 1000.f, 1005.f, 1009.f, 1013.5f}) {
        Enter("IntroTutorial", 100001);
        const std::string skipTalk = "until shown 건너뛰기; wait 1; tap 건너뛰기; until gone 건너뛰기; ";
        Play(skipTalk + skipTalk + "until shown 이동키로 길을 따라 걸어가 보자");
        AHeroActor& hero = *GameSceneManager::Instance().heroActor;
        hero.MoveEnforcePos({x, 0, 105});
        hero.FaceDirection({0, 0, 1});
        Play("wait 0.5; hold W 8");
        EXPECT_FALSE(hero.AiController()->IsEnabled())
            << "from x " << x << " he stopped at " << hero.Position().x << ", " << hero.Position().z;
        Engine::Reset();
        StartAfresh();
    }
}
