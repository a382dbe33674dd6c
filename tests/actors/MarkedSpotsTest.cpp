#include "actors/colliders/AttackManage.h"
#include "actors/events/AnimEvent.h"
#include "actors/events/AnimEventController.h"
#include "data/combat/HitData.h"
#include "data/combat/SkillData.h"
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
