#include "actors/colliders/AttackManage.h"
#include "actors/events/AnimEvent.h"
#include "actors/events/AnimEventController.h"
#include "data/combat/HitData.h"
#include "data/combat/SkillData.h"
#include "data/services/EffectManager.h"
#include "tests/actors/ActorYard.h"
#include "tests/play/driver/FightBot.h"

namespace {

/// What the hero is about, and where, when bones are called on him. The foe that calls them stands out of his sight,
/// so that he stands about the middle of the yard, where the bot heads with nothing else to do.
struct Calling {
    const char* name;
    std::string more;         // of the yard
    bool isGrown = false;     // by the relic that makes the hero bigger
    bool isStriking = false;  // the first mark lands as he casts a frost nova, which holds him where he stands
};

const Calling Callings[] = {
    {"in a skill", "", false, true},
    {"grown by a relic", "", true},
    // The wall lies on the side that he steps to first, and keeps him in the mark that way.
    {"beside a wall", R"(
              - {name: Wall, layer: Wall, position: [-2.5, 2, 0], with: {BoxCollider: {size: [2, 4, 20]}}})"},
};

/// Bones are called from under the hero four times, as the crypt's boss calls them, each where he stood a second
/// before, in a mark a little wider than the boss's.
class MarkedSpots : public ActorYard, public testing::WithParamInterface<Calling> {
protected:
    /// The hit points that the strikes took, with the fight bot playing him or with him left standing.
    int Hurt(bool isBotPlaying) {
        const Calling& calling = GetParam();
        Enter(calling.more);
        if (calling.isGrown) {
            LocalPlayer::Run().relicItems[GameDefine::RelicItem::SizeUp] = true;
            hero->UpdateStat();
        }
        hero->CurrentHp() = hero->unitStat.totalHp = 1'000'000;
        hero->unitSkill->currentStemina = hero->unitSkill->maxStemina;
        hero->unitSkill->AddSkill(FrostNovaSkill);
        hero->animController()->AddAnimBySkillID(FrostNovaSkill);
        AMonsterActor& caller = *StageBuilder::Instance().CreateMonsterActor({0, 0, -36}, SkeletonUnit);
        Step(30);

        FightBot bot(*hero, FightBot::Style::Dodging);
        auto call = std::make_shared<AnimAttackEvent>();
        call->prefab = "BoneCall";
        call->hitLevel = 0;
        call->scale = Vec3{9};
        AttackManage::Instance().AttackToEnemy(std::make_shared<GameStruct::HitData>(&caller, call, 1, 0));
        const int before = hero->CurrentHp();
        bool isMarked = false;
        for (int frame = 0; frame < CallSeconds * 60; ++frame) {
            const auto& marks = AttackManage::Instance().ActiveColliders();
            if (calling.isStriking && !isMarked && !marks.empty() &&
                Distance(marks.front()->Object().Position(), hero->Position()) < 0.1f) {
                isMarked = true;
                hero->EnforceStartSkill(hero->unitSkill->FindSKillData(FrostNovaSkill));
            }
            if (isBotPlaying) bot.Think();
            Step(1);
        }
        bot.Rest();
        return before - hero->CurrentHp();
    }

    static constexpr int SkeletonUnit = 101;
    static constexpr int FrostNovaSkill = 10013;
    static constexpr int CallSeconds = 7;  // the four strikes and a little more
};

}  // namespace

TEST_P(MarkedSpots, TheFightBotTakesTheHeroOutOfEveryMarkBeforeItStrikes) {
    EXPECT_GT(Hurt(false), 0);
    EXPECT_EQ(Hurt(true), 0);
}

INSTANTIATE_TEST_SUITE_P(EachCalling, MarkedSpots, testing::ValuesIn(Callings),
                         [](const testing::TestParamInfo<Calling>& inCalling) {
                             std::string name = inCalling.param.name;
                             std::erase(name, ' ');
                             return name;
                         });

namespace {

class FallenFoes : public ActorYard {};

}  // namespace

// A foe that falls takes with it what it had marked on the ground for blows to come, its calls from afar and its own
// wind-up's warning alike, and those blows are never struck; another foe's stay.
TEST_F(FallenFoes, TakeTheirMarksAndTheBlowsToComeWithThem) {
    Enter();
    hero->CurrentHp() = hero->unitStat.totalHp = 1'000'000;
    AMonsterActor& fallen = *StageBuilder::Instance().CreateMonsterActor({-20, 0, -36}, 101);
    AMonsterActor& standing = *StageBuilder::Instance().CreateMonsterActor({20, 0, -36}, 101);
    Step(30);
    const auto call = [](AMonsterActor& inCaller) {
        auto bones = std::make_shared<AnimAttackEvent>();
        bones->prefab = "BoneCall";
        bones->scale = Vec3{9};
        AttackManage::Instance().AttackToEnemy(std::make_shared<GameStruct::HitData>(&inCaller, bones, 1, 0));
        AnimEffectEvent windUp;
        windUp.effectName = "Warn_Fan";
        windUp.scale = Vec3{3};
        EffectManager::Instance().CreateActionEffect(windUp, &inCaller);
    };
    call(fallen);
    call(standing);
    Step(30);  // the first marks are down
    const auto warningsOf = [](const AMonsterActor& inFoe) {
        return std::ranges::count_if(EffectManager::Instance().ActiveEffects(),
                                     [&](const Ref<EffectChecker>& inEffect) {
                                         return inEffect && inEffect->isWarning && inEffect->maker.Get() == &inFoe;
                                     });
    };
    ASSERT_EQ(warningsOf(fallen), 2);
    ASSERT_EQ(warningsOf(standing), 2);

    fallen.TakeDamage(fallen.CurrentHp() + 1, GameDefine::Damage::Normal);
    ASSERT_TRUE(fallen.IsDie());
    EXPECT_EQ(warningsOf(fallen), 0);
    EXPECT_EQ(warningsOf(standing), 2);
    for (AttackCollider* collider : std::vector(AttackManage::Instance().ActiveColliders()))
        if (collider->hitData->attackActor.Get() == &standing)
            AttackManage::Instance().DeactiveAttackTrigger(*collider);  // the other's bones would hurt him too
    const int before = hero->CurrentHp();
    for (int frame = 0; frame < 7 * 60; ++frame) {
        Step(1);
        ASSERT_EQ(warningsOf(fallen), 0) << "the fallen foe marks the ground " << frame << " frames on";
    }
    EXPECT_EQ(hero->CurrentHp(), before);
}
