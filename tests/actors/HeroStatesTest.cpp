/*
 * Checks how the hero's states, flags, stats and skills hold up when something breaks in on them,
 * such as a scripted state, a hit, a dodge, a graph swap or a new loadout. The fixture boots a
 * game, starts a run and steps until the hero is idle, adding a bare camera but no floor or foe of
 * its own. Its setup begins by resetting the engine, so a test may call it again to start another
 * case from scratch. Some tests step frames before they look, while others check what a call has
 * done at once.
 */
#include <gtest/gtest.h>

#include "actors/AHeroActor.h"
#include "actors/body/MovementBase.h"
#include "actors/body/UActorRecoil.h"
#include "data/LocalPlayer.h"
#include "data/tables/TSkill.h"
#include "engine/Engine.h"
#include "engine/animation/StateMachine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ObjectTemplate.h"
#include "stages/GameSceneManager.h"
#include "tests/actors/ActorYard.h"

namespace {

class HeroStates : public testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        // The routine gets 30 frames to run before the play info is written and the run is
        // started.
        LocalPlayer::Instance().StartRoutine(&LocalPlayer::Cor_InitGame);
        Step(30);
        LocalPlayer::GamePlayInfo().loadStageID = 10000;
        LocalPlayer::Run().DungeonStart();
        SceneObject::Create("Camera").Add<Camera>();
        hero = ObjectTemplate::Load("Character/Hero")->Instantiate().Get<AHeroActor>();
        SceneObject::Create("Stage").Add<HeroOnStage>().heroActor = hero;
        Step(240);
        ASSERT_EQ(hero->aiController->StateName(), "Idle");
    }

    void TearDown() override { Engine::Reset(); }

    static void Step(int inFrames) {
        for (int frame = 0; frame < inFrames; ++frame) Engine::Step();
    }

    void Dodge() const { hero->StartAvoidSkill(hero->unitSkill->FindSKillData(GameDefine::AvoidSkillID)); }

    Ref<AHeroActor> hero;
};

}  // namespace

TEST_F(HeroStates, ADodgePressedAsTheStageTakesTheHeroOverLeavesTheStageItsWay) {
    for (const char* scripted : {"Win", "EnterPotal"}) {
        SetUp();
        hero->ChangeAiState(scripted);
        // No frame passes between the scripted state and the dodge, so the two compete within the
        // same step.
        Dodge();
        Step(2);
        EXPECT_EQ(hero->aiController->StateName(), scripted);
    }
}

TEST_F(HeroStates, ABlowLandingAsTheStageTakesTheHeroOverLeavesTheStageItsWay) {
    for (const char* scripted : {"Win", "EnterPotal"}) {
        SetUp();
        hero->ChangeAiState(scripted);
        hero->ChangeHitState(GameDefine::HitAnimName_1);
        Step(2);
        EXPECT_EQ(hero->aiController->StateName(), scripted);
    }
    // The same blow without a scripted state must land, which shows that the loop above passes
    // because the stage kept its way and not because the blow does nothing.
    SetUp();
    hero->ChangeHitState(GameDefine::HitAnimName_1);
    Step(2);
    EXPECT_TRUE(hero->aiController->StateName().starts_with("Hit"));
}

TEST_F(HeroStates, ADodgeCutsAHitShort) {
    hero->ChangeAiState("Hit");
    Dodge();
    Step(2);
    EXPECT_EQ(hero->aiController->StateName(), "StartSkill");
}

TEST_F(HeroStates, TheKillingBlowsFlashFadesFromTheFallenBody) {
    const auto whiteParts = [&] {
        int count = 0;
        for (const MeshRenderer* part : hero->Object().GetAllInChildren<MeshRenderer>())
            count += part->material.addColor == Color{1, 1, 1, 1};
        return count;
    };
    hero->myActorRecoil->PlayActorRecoil();
    // Without a flash to begin with, the count of zero at the end would prove nothing.
    ASSERT_GT(whiteParts(), 0);
    hero->myActorRecoil->ActorDie();
    Step(30);
    EXPECT_EQ(whiteParts(), 0);
}

TEST_F(HeroStates, ADodgeOutOfAHitIsADodge) {
    hero->ChangeHitState(GameDefine::HitAnimName_1);
    Step(2);
    ASSERT_EQ(hero->aiController->StateName(), "Hit");
    Dodge();
    Step(2);
    EXPECT_TRUE(hero->isImmune);
    // The dodge skill no longer being ready shows that it was really spent, and not merely that
    // the hero became immune.
    EXPECT_FALSE(hero->unitSkill->FindSKillData(GameDefine::AvoidSkillID)->IsAbleSkill());
}

TEST_F(HeroStates, TwoSkillButtonsHeldTogetherChargeAsOne) {
    const std::vector<SkillPtr>& skills = hero->unitSkill->GetSkillDataByType(GameDefine::SkillType::Skill);
    ASSERT_GE(skills.size(), 2u);
    hero->StartPressSkillButton(skills[0]);
    hero->StartPressSkillButton(skills[1]);
    Step(66);
    // If each held button added its own charge, the count would already be 2 here. One level after
    // 66 frames and the maximum after 132 is the pace of a single button.
    EXPECT_EQ(hero->aiStateData.skillBuildUpCount, 1);
    Step(66);
    EXPECT_EQ(hero->aiStateData.skillBuildUpCount, AHeroActor::MaxBuildUpCount);
}

TEST_F(HeroStates, AGraphSwappedInTheMiddleOfAStateLeavesNoFlagOfIt) {
    // Each flag is set to the opposite of what is expected below, and no frame is stepped after
    // the swap, so ChangeAIController itself has to put them back.
    hero->isImmune = hero->isDash = hero->isEnableSkillCancel = true;
    hero->isEnableAvoid = false;
    hero->aiStateData.isEnableReserve = false;
    hero->ChangeAIController("CraftHero");
    EXPECT_FALSE(hero->isImmune || hero->isDash || hero->isEnableSkillCancel);
    EXPECT_TRUE(hero->isEnableAvoid);
    EXPECT_TRUE(hero->aiStateData.isEnableReserve);
}

TEST_F(HeroStates, TheAgentAndTheStaminaFollowTheRefreshedStats) {
    LocalPlayer::Run().heroPassive[GameDefine::PassiveType::MoveSpeed] = 5;
    LocalPlayer::Run().heroPassive[GameDefine::PassiveType::SteminaMaxUp] = 5;
    // Read after the passives are raised but before UpdateStat, so the gain measured below comes
    // from the refresh.
    const float speedBefore = hero->myMovement->MoveAgent()->speed;
    hero->UpdateStat();
    EXPECT_GT(hero->myMovement->MoveAgent()->speed, speedBefore);
    EXPECT_FLOAT_EQ(hero->myMovement->MoveAgent()->speed, hero->unitStat.MoveSpeed());
    EXPECT_FLOAT_EQ(hero->unitSkill->maxStemina, hero->unitStat.MaxStemina());
}

TEST_F(HeroStates, SkillsSwappedInDuringARunStrikeWithTheirColoursBonus) {
    std::vector<int> loadout;
    for (const SkillPtr& skill : hero->unitSkill->GetSkillDataByType(GameDefine::SkillType::Skill))
        loadout.push_back(skill->skillID);
    constexpr int RedSkill = 10012, BlueSkill = 10020;
    ASSERT_GE(loadout.size(), 2u);
    // Both skills must be absent from the loadout at first, or the swap would not bring in new
    // ones.
    ASSERT_EQ(hero->unitSkill->FindSKillData(RedSkill), nullptr);
    ASSERT_EQ(hero->unitSkill->FindSKillData(BlueSkill), nullptr);
    loadout[0] = RedSkill;
    loadout[1] = BlueSkill;
    hero->unitSkill->ChangeActiveSkill(loadout);

    for (const SkillPtr& skill : hero->unitSkill->GetSkillDataByType(GameDefine::SkillType::Skill)) {
        const bool isRed = skill->skillTable->skillColor == GameDefine::SkillColor::Red;
        const float bonus = isRed ? hero->unitStat.redSkillDamagePer : hero->unitStat.blueSkillDamagePer;
        // A bonus of zero would let a skill that never received it pass the next check. With a
        // table value of 2 and a bonus of 0.1, the skill must carry 2.2.
        EXPECT_GT(bonus, 0);
        EXPECT_FLOAT_EQ(skill->damagePer, skill->skillTable->damagePer * (1 + bonus)) << skill->skillID;
    }
}
