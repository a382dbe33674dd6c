/*
 * Drives the hero's skill buttons to see what a charge hands on when a second skill is chained
 * onto the first. Each test starts Whirlwind, waits for the skill book to run it, steps 20 frames
 * into it and then taps Frost Nova. The charged run must pass on its build-up count and slow time
 * down, while the uncharged one must do neither.
 */
#include "data/combat/SkillData.h"
#include "tests/actors/ActorYard.h"

namespace {

class ChargeAndChain : public ActorYard {
protected:
    void SetUp() override {
        Enter();
        PlaceDummy({0, 0, 4});
        hero->unitSkill->ChangeActiveSkill({Whirlwind, FrostNova});
        for (const SkillPtr& skill : hero->unitSkill->GetSkillDataByType(GameDefine::SkillType::Skill))
            skill->currentCoolTime = skill->coolTime;
        hero->unitSkill->currentStemina = hero->unitSkill->maxStemina;
    }

    SkillPtr Skill(int inID) const { return hero->unitSkill->FindSKillData(inID); }

    /// Runs until the skill book has started the skill, for at most two seconds; tells the lowest time scale seen.
    float RunUntilStarted(int inID) const {
        float slowest = Time::Scale();
        // Running out of the 120 frames raises no failure here, so callers check currentSkill
        // themselves.
        for (int frame = 0; frame < 120 && hero->unitSkill->currentSkill != Skill(inID); ++frame) {
            Step(1);
            slowest = std::min(slowest, Time::Scale());
        }
        return slowest;
    }

    static constexpr int Whirlwind = 10001;
    static constexpr int FrostNova = 10013;
};

}  // namespace

TEST_F(ChargeAndChain, AFullyChargedSkillHandsItsChargeAndASlowMotionToTheSkillChainedOntoIt) {
    hero->StartPressSkillButton(Skill(Whirlwind));
    // Holding for 66 frames builds one level and 132 reach the maximum, so 140 is just past a full
    // charge.
    Step(140);
    hero->EndPressSkillButton(Skill(Whirlwind));
    RunUntilStarted(Whirlwind);
    ASSERT_EQ(hero->unitSkill->currentSkill, Skill(Whirlwind));
    EXPECT_EQ(Skill(Whirlwind)->skillUpCount, AHeroActor::MaxBuildUpCount);

    Step(20);
    // Pressed and released with no frame between, Frost Nova gains no charge of its own, so the
    // count checked below can only come from Whirlwind.
    hero->StartPressSkillButton(Skill(FrostNova));
    hero->EndPressSkillButton(Skill(FrostNova));
    const float slowest = RunUntilStarted(FrostNova);
    ASSERT_EQ(hero->unitSkill->currentSkill, Skill(FrostNova));
    EXPECT_EQ(Skill(FrostNova)->skillUpCount, AHeroActor::MaxBuildUpCount);
    EXPECT_LT(slowest, 1);
}

TEST_F(ChargeAndChain, AnUnchargedSkillChainsWithoutASlowMotion) {
    hero->StartPressSkillButton(Skill(Whirlwind));
    hero->EndPressSkillButton(Skill(Whirlwind));
    RunUntilStarted(Whirlwind);
    ASSERT_EQ(hero->unitSkill->currentSkill, Skill(Whirlwind));
    EXPECT_EQ(Skill(Whirlwind)->skillUpCount, 0);

    Step(20);
    hero->StartPressSkillButton(Skill(FrostNova));
    hero->EndPressSkillButton(Skill(FrostNova));
    EXPECT_EQ(RunUntilStarted(FrostNova), 1);
    EXPECT_EQ(hero->unitSkill->currentSkill, Skill(FrostNova));
    EXPECT_EQ(Skill(FrostNova)->skillUpCount, 0);
}
