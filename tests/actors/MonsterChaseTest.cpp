#include "tests/actors/ActorYard.h"

namespace {

/// Monsters of the first dungeon that hunt a hero who stands still and cannot be killed.
class MonsterChase : public ActorYard {
protected:
    AMonsterActor& Hunter(const Vec3& inPosition) {
        AMonsterActor& monster = *StageBuilder::Instance().CreateMonsterActor(inPosition, SwordsmanUnit);
        monster.SetPlayAI(true);
        return monster;
    }

    void Steady() const { hero->CurrentHp() = hero->unitStat.totalHp = 1'000'000; }

    static constexpr int SwordsmanUnit = 11;
};

}  // namespace

TEST_F(MonsterChase, AMonsterBehindAWallGoesRoundItToStrike) {
    // A wall along z = 0 from the west edge to x = 10, between the hero and the monster.
    Enter(R"(
              - {name: Wall, layer: Wall, position: [-15, 2, 0], with: {BoxCollider: {size: [50, 4, 1]}}})");
    hero->MoveEnforcePos({-10, 0, -8});
    Steady();
    AMonsterActor& monster = Hunter({-10, 0, 8});

    float furthestEast = -10;
    const int hpBefore = hero->CurrentHp();
    for (int frame = 0; frame < 20 * 60 && hero->CurrentHp() == hpBefore; ++frame) {
        Step(1);
        furthestEast = std::max(furthestEast, monster.Position().x);
        ASSERT_FALSE(std::abs(monster.Position().z) < 0.5f && monster.Position().x < 9.5f)
            << "walked through the wall at x " << monster.Position().x;
    }
    EXPECT_GT(furthestEast, 9.5f);
    EXPECT_LT(hero->CurrentHp(), hpBefore);
}

TEST_F(MonsterChase, MonstersThatCloseInOnTheHeroKeepApart) {
    Enter();
    Steady();
    std::vector<AMonsterActor*> pack;
    // They set out from one spot, one behind the other.
    for (int i = 0; i < 5; ++i) pack.push_back(&Hunter({0, 0, 14 + 1.5f * float(i)}));
    Step(12 * 60);

    for (size_t i = 0; i < pack.size(); ++i) {
        const float reach = Distance(pack[i]->Position(), hero->Position());
        EXPECT_TRUE(reach > 1 && reach < 8) << i << " stands " << reach << " from the hero";
        for (size_t j = i + 1; j < pack.size(); ++j)
            EXPECT_GT(Distance(pack[i]->Position(), pack[j]->Position()), 1) << i << " and " << j;
    }
}
