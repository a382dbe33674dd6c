#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"

namespace {

/// A yard of 60 x 60, with a wall along z = 0 from the west edge to x = 10.
class NavigationTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        const char* yard = R"(
            with: {NavSurface: {floors: Floor, walls: Wall}}
            children:
              - {name: Floor, layer: Floor, position: [0, -0.5, 0], with: {BoxCollider: {size: [60, 1, 60]}}}
              - {name: Wall, layer: Wall, position: [-10, 2, 0], with: {BoxCollider: {size: [40, 4, 0.2]}}})";
        ObjectTemplate::Parse(Value::FromYaml(yard, "test"), "Yard").Instantiate();
    }
    void TearDown() override { Engine::Reset(); }

    static NavAgent& MakeAgent(Vec3 inPosition, int inPriority = 50) {
        SceneObject& object = SceneObject::Create("Agent");
        object.SetPosition(inPosition);
        auto& agent = object.Add<NavAgent>();
        agent.speed = 10;
        agent.avoidancePriority = inPriority;
        return agent;
    }
    static void Run(float inSeconds) {
        for (int frame = 0; frame < RoundToInt(inSeconds / Time::FrameSeconds); ++frame) Engine::Step();
    }
    static float Gap(const NavAgent& inAgent, Vec3 inPoint) { return Distance(inAgent.Object().Position(), inPoint); }
    /// In place of the yard: a floor of 40 x 30, walked by bodies of 1.5 round, with these things on it.
    static void BuildFloorWith(std::string_view inThings) {
        Engine::Reset();
        const std::string yard = fmt::format(R"(
            with: {{NavSurface: {{floors: Floor, walls: Wall, agentRadius: 1.5}}}}
            children:
              - {{name: Floor, layer: Floor, position: [0, -0.5, 0], with: {{BoxCollider: {{size: [40, 1, 30]}}}}}}
{})",
                                             inThings);
        ObjectTemplate::Parse(Value::FromYaml(yard, "test"), "Yard").Instantiate();
    }
};

TEST_F(NavigationTest, AnAgentWalksRoundAWallAndStopsOnItsDestination) {
    NavAgent& agent = MakeAgent({-10, 0, -10});
    agent.SetDestination({-10, 0, 10});
    EXPECT_NEAR(agent.RemainingDistance(), 47, 2);

    float furthestEast = -10;
    for (int frame = 0; frame < 330; ++frame) {
        Engine::Step();
        furthestEast = std::max(furthestEast, agent.Object().Position().x);
    }
    EXPECT_GT(furthestEast, 10.5f);
    EXPECT_LT(Gap(agent, {-10, 0, 10}), 0.1f);
    EXPECT_EQ(agent.RemainingDistance(), 0);
    EXPECT_LT(agent.Object().Forward().x, -0.8f);
}

TEST_F(NavigationTest, MovesSlideAlongWallsAndNeverPassThem) {
    NavAgent& agent = MakeAgent({-10, 0, -5});
    agent.Move({6, 0, 25});
    EXPECT_NEAR(agent.Object().Position().x, -4, 0.5);
    EXPECT_NEAR(agent.Object().Position().z, -1.1, 0.5);
    EXPECT_NEAR(NavSurface::WalkToward({0, 0, 8}, {0, 0, -8}).value().z, 1.1, 0.5);
}

// Held square against the wall, an agent within its width of the wall's end goes round the end; further along, it
// stands against the wall as a plain move does.
TEST_F(NavigationTest, AMoveHeldSquareAgainstAWallGoesRoundItsEndOnlyWithinTheAgentsWidth) {
    const struct {
        float x;
        bool isRound;
    } walks[] = {{10.5f, true}, {9.5f, true}, {8, false}, {0, false}};
    for (const auto& [x, isRound] : walks) {
        NavAgent& agent = MakeAgent({x, 0, -5});
        for (int frame = 0; frame < 100; ++frame) agent.MoveRoundCorners({0, 0, 0.1f});
        const Vec3 at = agent.Object().Position();
        if (isRound) {
            EXPECT_GT(at.z, 2) << "from x " << x;  // beyond the wall
        } else {
            EXPECT_NEAR(at.z, -1.1, 0.5) << "from x " << x;
            EXPECT_NEAR(at.x, x, 0.01) << "from x " << x;
        }
        agent.Object().Destroy();
    }
}

// A box set aslant, its corner toward a wall in front of it, as a toy brick in a yard: the walkable edge round the
// corner comes out flat, wider than the walker's girth to either side. A move held into it from anywhere along that
// edge glides off the corner and up the box's side, as a person's would, and never into the box.
TEST_F(NavigationTest, AMoveHeldAtTheCornerOfABoxSetAslantGlidesOffItAndNeverIntoIt) {
    BuildFloorWith(R"(
              - {name: Wall, layer: Wall, position: [0, 4, -15], with: {BoxCollider: {size: [40, 8, 2]}}}
              - {name: Box, layer: Wall, position: [8, 0.75, -9], rotation: [0, -30, 0],
                 with: {BoxCollider: {size: [3.5, 1.5, 2]}}})");
    const SceneObject& box = *World::FindObject("Box");
    const auto gapToBox = [&](const Vec3& inAt) {
        const Vec3 local = Vec3(glm::inverse(box.WorldMatrix()) * Vec4(inAt, 1));
        return glm::length(glm::max(Vec2{std::abs(local.x), std::abs(local.z)} - Vec2{1.75f, 1}, 0.0f));
    };
    for (float x = 5.5f; x <= 8.5f; x += 0.25f) {
        NavAgent& agent = MakeAgent({x, 0, -12.5f});
        agent.radius = 1.1f;
        float nearest = 10;
        for (int frame = 0; frame < 60; ++frame) {
            agent.MoveRoundCorners({0, 0, 10 * Time::FrameSeconds});
            nearest = std::min(nearest, gapToBox(agent.Object().Position()));
        }
        EXPECT_GT(agent.Object().Position().z, -9) << "from x " << x;  // beside the box, past its corner
        EXPECT_GT(nearest, 1.1f) << "from x " << x;
        agent.Object().Destroy();
    }
}

// A long box, as a stall's counter, held square or a little aslant from before its front: the walkable edge round its
// end is cut off aslant, within the walker's width of where he stands. He stands before the front, or slides along it
// as a plain move does, until his body is clear of its end; he does not glide off round the end from there.
TEST_F(NavigationTest, AMoveHeldAtALongFaceStandsBeforeItShortOfItsEnd) {
    BuildFloorWith(R"(
              - {name: Counter, layer: Wall, position: [0, 0.75, -3], with: {BoxCollider: {size: [11, 1.5, 6]}}})");
    constexpr float Speed = 10, Seconds = 0.75f, Front = -6 - 1.5f;  // the walkable edge before the counter
    const struct {
        float x;
        float degrees;  // off square to the front, toward the counter's end at x = -5.5
    } walks[] = {{-4.5f, 0}, {-4, 0}, {-3, 0}, {-3, 10}, {-2, 10}, {0, 10}};
    for (const auto& [x, degrees] : walks) {
        NavAgent& agent = MakeAgent({x, 0, -11});
        agent.radius = 1.1f;
        const float turn = glm::radians(degrees);
        const Vec3 way{-std::sin(turn), 0, std::cos(turn)};
        for (int frame = 0; frame < RoundToInt(Seconds / Time::FrameSeconds); ++frame)
            agent.MoveRoundCorners(way * Speed * Time::FrameSeconds);
        const Vec3 at = agent.Object().Position();
        const std::string name = fmt::format("from x {}, {} degrees", x, degrees);
        EXPECT_LT(at.z, Front + 0.2f) << name;  // before the front, not beside the counter
        // No further along than a plain move slides him: the share of the walk that runs along the front.
        EXPECT_GT(at.x, x - Speed * Seconds * std::sin(turn) - 0.05f) << name;
        agent.Object().Destroy();
    }
}

TEST_F(NavigationTest, AnAgentPutDownByHandLandsOnTheNearestWalkablePoint) {
    NavAgent& agent = MakeAgent({40, 3, 20});
    EXPECT_LT(Gap(agent, {29, 0, 20}), 0.6f);
    EXPECT_NEAR(agent.Object().Position().y, 0, 1e-4);

    agent.Object().SetPosition({0, 0, -20});
    agent.Move({1, 0, 0});
    EXPECT_LT(Gap(agent, {1, 0, -20}), 0.01f);

    agent.Object().SetPosition({500, 0, 0});
    EXPECT_FALSE(agent.IsOnMesh());
}

TEST_F(NavigationTest, AStoppedOrDisabledAgentStaysPut) {
    NavAgent& agent = MakeAgent({0, 0, 20});
    agent.SetDestination({20, 0, 20});
    agent.isStopped = true;
    Run(0.5f);
    agent.SetEnabled(false);
    agent.Move({1, 0, 0});
    agent.isStopped = false;
    agent.SetEnabled(true);
    Run(0.5f);
    EXPECT_LT(Gap(agent, {0, 0, 20}), 0.01f);
}

TEST_F(NavigationTest, TheHigherPriorityNumberGivesWayUnlessAvoidanceIsOff) {
    NavAgent& boss = MakeAgent({0, 0, 15}, 30);
    NavAgent& walker = MakeAgent({-10, 0, 15});
    walker.SetDestination({10, 0, 15});
    for (int frame = 0; frame < 180; ++frame) {
        Engine::Step();
        ASSERT_GT(Gap(walker, {0, 0, 15}), 1.9f);
    }
    EXPECT_LT(Gap(walker, {10, 0, 15}), 0.1f);
    EXPECT_LT(Gap(boss, {0, 0, 15}), 0.01f);

    walker.avoidance = NavAgent::Avoidance::None;
    walker.SetDestination({0, 0, 15});
    Run(2);
    EXPECT_LT(Gap(walker, {0, 0, 15}), 0.1f);
}

// A solid one with avoidance off steers round nobody, yet has a body: a walker who gives way to him is kept out of it,
// as he walked right into it before; one who does not give way passes through, and so does every walker through one
// who is not solid.
TEST_F(NavigationTest, WalkersWhoGiveWayKeepOutOfASolidAgentWithAvoidanceOff) {
    for (const auto& [priority, isSolid] : {std::pair{50, true}, {30, true}, {50, false}}) {
        NavAgent& boss = MakeAgent({0, 0, 15}, 30);
        boss.avoidance = NavAgent::Avoidance::None;
        boss.isSolid = isSolid;
        NavAgent& walker = MakeAgent({-10, 0, 15.3f}, priority);
        walker.SetDestination({10, 0, 15.3f});
        float closest = 1e9f;
        for (int frame = 0; frame < 180; ++frame) {
            Engine::Step();
            closest = std::min(closest, Gap(walker, boss.Object().Position()));
        }
        if (isSolid && priority > boss.avoidancePriority) {
            EXPECT_GT(closest, 1.95f) << priority;
        } else {
            EXPECT_LT(closest, 0.5f) << priority << (isSolid ? " solid" : "");
        }
        EXPECT_LT(Gap(boss, {0, 0, 15}), 0.01f) << priority;
        boss.Object().Destroy();
        walker.Object().Destroy();
        Engine::Step();
    }
}

// One who went through a solid one with avoidance off, and ends inside him, comes out of him in the first step after,
// as he stood in him for some frames before; agents that appear inside each other still part over a few.
TEST_F(NavigationTest, AnAgentWhoEndsInsideASolidOneWithAvoidanceOffComesOutAtOnce) {
    for (const bool wasHeadlong : {true, false}) {
        NavAgent& boss = MakeAgent({0, 0, 15}, 30);
        boss.isSolid = true;
        NavAgent& dasher = MakeAgent({-3, 0, 15});
        if (wasHeadlong) dasher.avoidance = NavAgent::Avoidance::None;
        Engine::Step();
        dasher.Move({2.5f, 0, 0});
        dasher.avoidance = NavAgent::Avoidance::High;
        Engine::Step();
        if (wasHeadlong) {
            EXPECT_GT(Gap(dasher, {0, 0, 15}), 2 - 1e-3f);
        } else {
            EXPECT_LT(Gap(dasher, {0, 0, 15}), 1.5f);
        }
        boss.Object().Destroy();
        dasher.Object().Destroy();
        Engine::Step();
    }
}

// Sent past another's body in steps, face on or a little aside, an agent meets it and goes on round it to the side it
// was passing on, never into it; a move away from it, or one that misses it, is left as it is.
TEST_F(NavigationTest, AnAgentSentPastAnotherGoesRoundItsBody) {
    for (const float aside : {0.0f, 0.5f, -1.5f}) {
        NavAgent& body = MakeAgent({0, 0, 15});
        NavAgent& rusher = MakeAgent({-10, 0, 15 + aside});
        float closest = 1e9f;
        for (int step = 0; step < 40; ++step) {
            rusher.MovePast({0.5f, 0, 0}, body);
            closest = std::min(closest, Gap(rusher, {0, 0, 15}));
        }
        EXPECT_GT(closest, 2 - 1e-3f) << aside;
        EXPECT_GT(rusher.Object().Position().x, 5) << aside << ": it stopped short";
        if (aside != 0) {
            EXPECT_GT((rusher.Object().Position().z - 15) * aside, 0) << aside << ": it crossed over";
        }
        rusher.Object().Destroy();
        body.Object().Destroy();
    }
    NavAgent& body = MakeAgent({0, 0, 15});
    NavAgent& walker = MakeAgent({-3, 0, 15});
    walker.MovePast({-1, 0, 0}, body);
    walker.MovePast({0, 0, 5}, body);
    EXPECT_LT(Gap(walker, {-4, 0, 20}), 1e-3f);
}

TEST_F(NavigationTest, ACrowdThatAppearsOnOneSpotSpreadsOut) {
    std::vector<NavAgent*> crowd;
    for (int i = 0; i < 12; ++i) crowd.push_back(&MakeAgent({0, 0, 15}));
    Run(2);
    for (const NavAgent* a : crowd)
        for (const NavAgent* b : crowd) EXPECT_TRUE(a == b || Gap(*a, b->Object().Position()) > 1.9f);
}

}  // namespace
