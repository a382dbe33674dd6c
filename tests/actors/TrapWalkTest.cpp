#include "actors/traps/ATrapActor.h"
#include "engine/core/Random.h"
#include "tests/actors/ActorYard.h"
#include "tests/play/driver/FightBot.h"

namespace {

/// A trap on the hero's way to a spot ahead of him, in a corridor too narrow to go round it or in the open, where
/// a hero who walks straight on meets its blow: the weight falls as he comes under it, and the spot lies by the far
/// corner of the spiked plate, where its spikes strike a hero who stepped over the plate to stand there.
struct Crossing {
    const char* name;
    const char* trap;
    bool isInCorridor;
    float trapAhead;
    Vec3 spot;
};

const Crossing Crossings[] = {
    {"axe in a corridor", "InGameObject/TrapActorAxe", true, 12, {0, 0, 28}},
    {"weight in a corridor", "InGameObject/TrapActorMace", true, 24, {0, 0, 36}},
    {"spiked plate in the open", "InGameObject/TrapActorSpike", false, 12, {3.5f, 0, 15.5f}},
};

class TrapWalk : public ActorYard, public testing::WithParamInterface<Crossing> {
protected:
    /// Walks the hero to the spot with the bot and lets him stand there a while; the hit points that it took, or
    /// none if he never got there.
    std::optional<int> Hurt(FightBot::Style inStyle) {
        const Crossing& crossing = GetParam();
        // Walls 8 apart: the blades' round and the plates are wider.
        Enter(crossing.isInCorridor ? R"(
              - {name: WallA, layer: Wall, position: [-5, 2, 15], with: {BoxCollider: {size: [2, 4, 50]}}}
              - {name: WallB, layer: Wall, position: [5, 2, 15], with: {BoxCollider: {size: [2, 4, 50]}}})"
                                    : "");
        hero->CurrentHp() = hero->unitStat.totalHp = 1'000'000;
        ATrapActor& trap =
            *ObjectTemplate::Load(crossing.trap)->Instantiate({0, 0, crossing.trapAhead}, NoRotation).Get<ATrapActor>();
        trap.trapUnitID = CryptTrapUnit;
        trap.InitTrap();

        RandomStream random(7);
        FightBot bot(*hero, inStyle, &random);
        const Vec3& spot = crossing.spot;
        const int before = hero->CurrentHp();
        for (int frame = 0; Distance(hero->Position(), spot) > Arrived; ++frame) {
            if (frame > WalkSeconds * 60) return std::nullopt;
            bot.Walk(spot);
            Step(1);
        }
        bot.Rest();
        Step(StandSeconds * 60);
        return before - hero->CurrentHp();
    }

    static constexpr int CryptTrapUnit = 51;
    static constexpr float Arrived = 2;
    static constexpr int WalkSeconds = 20;
    static constexpr int StandSeconds = 3;
};

}  // namespace

TEST_P(TrapWalk, ThePersonLikeBotGetsPastATrapItSeesUnhurtWhereTheFightBotWalksIntoIt) {
    const auto careless = Hurt(FightBot::Style::Dodging);
    ASSERT_TRUE(careless);
    EXPECT_GT(*careless, 0);
    const auto careful = Hurt(FightBot::Style::Human);
    ASSERT_TRUE(careful) << "the person-like bot never got past";
    EXPECT_EQ(*careful, 0);
}

INSTANTIATE_TEST_SUITE_P(EachTrap, TrapWalk, testing::ValuesIn(Crossings),
                         [](const testing::TestParamInfo<Crossing>& inCrossing) {
                             std::string name = inCrossing.param.name;
                             std::erase(name, ' ');
                             return name;
                         });
