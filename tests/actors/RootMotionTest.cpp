#include "data/combat/SkillData.h"
#include "tests/actors/ActorYard.h"

namespace {

class RootMotion : public ActorYard {
protected:
    void Cast(int inSkillID) const {
        hero->unitSkill->ChangeActiveSkill({inSkillID});
        const SkillPtr skill = hero->unitSkill->FindSKillData(inSkillID);
        hero->unitSkill->currentStemina = hero->unitSkill->maxStemina;
        hero->StartPressSkillButton(skill);
        Step(1);
        hero->EndPressSkillButton(skill);
    }

    void Dodge() const { hero->StartAvoidSkill(hero->unitSkill->FindSKillData(GameDefine::AvoidSkillID)); }

    static constexpr int Whirlwind = 10001;  // carries the hero 6 forward as it spins
};

}  // namespace

TEST_F(RootMotion, ADodgeOutOfALungeSetsOffFromWhereTheLungeLeftTheHero) {
    // Hastened, the dash's clip starts moving the hero in its very first frame, the frame in which the lunge's state
    // was left: where the lunge's clip last had the body must not count against the dash.
    Enter();
    hero->unitBuff.StartBuff(GameDefine::Buff::AttackSpeedUp_2);
    Cast(Whirlwind);
    Step(40);
    ASSERT_EQ(hero->unitSkill->currentSkill->skillID, Whirlwind);
    const float lunged = hero->Position().z;
    ASSERT_GT(lunged, 1);

    Dodge();
    float last = lunged, furthestBack = 0;
    for (int frame = 0; frame < 25; ++frame) {
        Step(1);
        furthestBack = std::min(furthestBack, hero->Position().z - last);
        last = hero->Position().z;
    }
    EXPECT_GT(furthestBack, -0.05f);
    EXPECT_GT(last - lunged, 9);  // the whole dash
}
