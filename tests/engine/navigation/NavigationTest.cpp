#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/scene/ObjectTemplate.h"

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

TEST_F(NavigationTest, ACrowdThatAppearsOnOneSpotSpreadsOut) {
    std::vector<NavAgent*> crowd;
    for (int i = 0; i < 12; ++i) crowd.push_back(&MakeAgent({0, 0, 15}));
    Run(2);
    for (const NavAgent* a : crowd)
        for (const NavAgent* b : crowd) EXPECT_TRUE(a == b || Gap(*a, b->Object().Position()) > 1.9f);
}

}  // namespace
