/*
 * Checks how weapon cubes and relics change the damage the hero deals and takes. Most tests switch
 * one perk on in the current run, put its condition in place and compare a boosted hit of 1000
 * with the value the perk reports. The damage limit is tested through a real blow on the hero, and
 * the combo cubes through the skill steps that the skill book hands out. Where a test loops over
 * cubes it calls the setup again, so that one cube's run does not leak into the next.
 */
#include <functional>

#include "actors/combat/RunPerks.h"
#include "data/combat/SkillData.h"
#include "data/tables/TSkill.h"
#include "tests/actors/ActorYard.h"

namespace {

using GameDefine::WeaponCube;

/// The hero at 60% health, which neither the low- nor the high-health cube counts, against a dummy.
class RunPerksTest : public ActorYard {
protected:
    void SetUp() override {
        Enter();
        dummy = &PlaceDummy({0, 0, 4});
        hero->CurrentHp() = RoundToInt(0.6f * float(hero->unitStat.Hp()));
        // With no potions at the start, the cube that counts them adds nothing until its condition
        // gives the hero two.
        LocalPlayer::Run().potionCount = 0;
    }

    int Boost() const { return RunPerks::BoostHeroDamage(1000, *hero, *dummy); }

    Ref<AMonsterActor> dummy;
};

}  // namespace

TEST_F(RunPerksTest, EachDamageCubeRaisesAHitByItsValueOnlyWhenItsConditionHolds) {
    // Each case starts a new run, so the conditions look the run up when they are set.
    const auto hpShare = [&](float inShare) {
        // The share is captured by copy because the returned lambda outlives this call, while the
        // hero is looked up only when the condition runs, after SetUp has replaced him.
        return [&, inShare] { hero->CurrentHp() = RoundToInt(inShare * float(hero->unitStat.Hp())); };
    };
    const auto debuffed = [&](GameDefine::Buff inBuff) { return [&, inBuff] { dummy->unitBuff.StartBuff(inBuff); }; };
    const struct {
        WeaponCube cube;
        std::function<void()> condition;
        int times;  // how often the cube's value counts under the condition
    } cases[] = {
        {WeaponCube::Merchant, [] { LocalPlayer::Run().goldCount = 500; }, 5},
        {WeaponCube::Carrier, [] { LocalPlayer::Run().carrierCount = 3; }, 3},
        {WeaponCube::Berserker, hpShare(0.4f), 1},
        {WeaponCube::Guardian, hpShare(1), 1},
        {WeaponCube::FireWizard, debuffed(GameDefine::Buff::Burn_1), 1},
        {WeaponCube::IceWizard, debuffed(GameDefine::Buff::FrostBite_1), 1},
        {WeaponCube::ElecWizard, debuffed(GameDefine::Buff::ElectricShock_1), 1},
        {WeaponCube::Necromancer, [] { LocalPlayer::Run().deadMonsterCount = 100; }, 100},
        {WeaponCube::Alchemist, [] { LocalPlayer::Run().potionCount = 2; }, 2},
    };
    for (const auto& [cube, condition, times] : cases) {
        SCOPED_TRACE(static_cast<int>(cube));
        SetUp();
        LocalPlayer::Run().isAbleWeaponCube[cube] = true;
        const float value = RunPerks::CubeValue(cube);
        ASSERT_GT(value, 0);
        // The cube is already on here, so an unchanged 1000 shows that it waits for its condition.
        EXPECT_EQ(Boost(), 1000);
        condition();
        // The value is multiplied by the count and not compounded: a value of 0.1 counted 3 times
        // would give 1300.
        EXPECT_EQ(Boost(), RoundToInt(1000 * (1 + value * float(times))));
    }
}

TEST_F(RunPerksTest, TheGamblerDoublesSomeHitsAndTheSlowButStrongRelicRaisesEvery) {
    LocalPlayer::Run().isAbleWeaponCube[WeaponCube::Gambler] = true;
    int doubled = 0;
    for (int roll = 0; roll < 1000; ++roll) {
        const int damage = Boost();
        ASSERT_TRUE(damage == 1000 || damage == 2000) << damage;
        doubled += damage == 2000;
    }
    // Over 1000 rolls the spread has a standard deviation of at most about 16, so a margin of 60
    // leaves ample room for chance.
    EXPECT_NEAR(doubled, 1000 * RunPerks::CubeValue(WeaponCube::Gambler), 60);

    // With the gambler off, a doubled hit cannot be what lifts the damage above 1000.
    LocalPlayer::Run().isAbleWeaponCube[WeaponCube::Gambler] = false;
    LocalPlayer::Run().relicItems[GameDefine::RelicItem::DamageUpButCoolTimUp] = true;
    EXPECT_GT(Boost(), 1000);
}

TEST_F(RunPerksTest, TheDamageLimitRelicCapsOneHitAtATenthOfTheHerosHealth) {
    LocalPlayer::Run().relicItems[GameDefine::RelicItem::DamageLimit] = true;
    const int before = hero->CurrentHp();
    hero->TakeDamage(hero->unitStat.Hp(), GameDefine::Damage::Normal);
    // The division drops the remainder. With 500 full health the hero stands at 300 and loses 50,
    // where the uncapped blow of 500 would have killed him.
    EXPECT_EQ(before - hero->CurrentHp(), hero->unitStat.Hp() / 10);
    EXPECT_FALSE(hero->IsDie());
}

TEST_F(RunPerksTest, TheNoviceCubeStrengthensTheFirstBlowOfTheComboAndTheExpertTheLast) {
    for (const WeaponCube cube : {WeaponCube::Novice, WeaponCube::Expert}) {
        SCOPED_TRACE(static_cast<int>(cube));
        SetUp();
        LocalPlayer::Run().isAbleWeaponCube[cube] = true;
        const float bonus = RunPerks::CubeValue(cube);
        std::vector<float> extra;
        // The attack count is back at 0 once the last blow has been handed out, so it is tested
        // after each call and the loop gathers exactly one combo.
        do {
            const SkillPtr step = hero->unitSkill->StartNoramlSkill();
            ASSERT_NE(step, nullptr);
            // The bonus is added to the table's share and does not multiply it, so the difference
            // is the bonus itself.
            extra.push_back(step->damagePer - step->skillTable->damagePer);
        } while (hero->unitSkill->currentNormalAttackCount != 0);
        // Three blows at least are needed for one in the middle that neither cube may strengthen.
        ASSERT_GE(extra.size(), 3u);
        const size_t strong = cube == WeaponCube::Novice ? 0 : extra.size() - 1;
        for (size_t i = 0; i < extra.size(); ++i) EXPECT_FLOAT_EQ(extra[i], i == strong ? bonus : 0) << i;
    }
}
