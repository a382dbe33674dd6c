/*
 * Checks trigger contacts and shape queries against small scenes, mostly written as YAML. Contact
 * tests run a contact step by hand and compare the string of entries and exits that a diary
 * component wrote; query tests ask Physics directly, with no step between. The engine is reset
 * around each test, so no collider of one scene is met in the next.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ObjectTemplate.h"

namespace {

/// Writes down "+name" for each entry and "-name" for each exit.
struct ContactDiary final : Component {
    void OnTriggerEnter(Collider& inOther) override {
        lines += "+" + inOther.Object().name;
        if (isOneShot) Object().Hide();
    }
    void OnTriggerExit(Collider& inOther) override { lines += "-" + inOther.Object().name; }

    std::string AfterStep() {
        Physics::StepContacts();
        // Hands over the lines and empties them, so each call tells only what came since the last
        // one.
        return std::exchange(lines, {});
    }

    std::string lines;
    bool isOneShot = false;
};

class PhysicsTest : public testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }

    static SceneObject& Make(const std::string& inName, const std::string& inYaml) {
        return ObjectTemplate::Parse(Value::FromYaml("{" + inYaml + "}", "test"), inName).Instantiate();
    }
    static SceneObject& MakeBody(const std::string& inName) {
        return Make(inName, "layer: Enemy, with: {CapsuleCollider: {radius: 1, height: 4}}");
    }
    static ContactDiary& MakeAttack() {
        return Make("Attack", "layer: Attack, with: {BoxCollider: {size: 2, trigger: true}}").Add<ContactDiary>();
    }
};

TEST_F(PhysicsTest, ReportsEntryAndExitOnceToBothSidesOnLayersThatTouch) {
    ContactDiary& attack = MakeAttack();
    ContactDiary& body = MakeBody("A").Add<ContactDiary>();
    Make("Ground", "layer: Floor, with: {BoxCollider: {}}");
    // The attack's box reaches 1 from the origin and a body's radius is 1, so they touch below 2:
    // B at 1.9 does, A moved to 2.1 does not.
    MakeBody("B").SetPosition({0, 0, 1.9f});

    EXPECT_EQ(attack.AfterStep(), "+A+B");
    EXPECT_EQ(body.lines, "+Attack");
    EXPECT_EQ(attack.AfterStep(), "");
    body.Object().SetPosition({2.1f, 0, 0});
    EXPECT_EQ(attack.AfterStep(), "-A");
}

TEST_F(PhysicsTest, EverythingEntersAgainWhenATriggerIsSwitchedOffAndOnBetweenSteps) {
    ContactDiary& attack = MakeAttack();
    SceneObject& body = MakeBody("A");
    EXPECT_EQ(attack.AfterStep(), "+A");

    attack.Object().Hide();
    attack.Object().Show();
    EXPECT_EQ(attack.AfterStep(), "+A");

    // A destroyed body leaves without an exit; a "-A" written during Engine::Step would still show
    // here, since lines are kept until read.
    body.Destroy();
    Engine::Step();
    EXPECT_EQ(attack.AfterStep(), "");
}

TEST_F(PhysicsTest, ATriggerThatEndsItselfHitsNobodyElse) {
    MakeBody("A");
    ContactDiary& second = MakeBody("B").Add<ContactDiary>();
    ContactDiary& attack = MakeAttack();
    attack.isOneShot = true;
    EXPECT_EQ(attack.AfterStep(), "+A");
    EXPECT_EQ(second.lines, "");
}

TEST_F(PhysicsTest, AChildTriggerReportsToItsOwnerButNotToTheActorThatCarriesIt) {
    ContactDiary& carrier = Make("Carrier", "layer: Hero").Add<ContactDiary>();
    ContactDiary& owner =
        Make("Owner", "layer: Attack, children: [{name: Tip, scale: 0, with: {SphereCollider: {trigger: true}}}]")
            .Add<ContactDiary>();
    owner.Object().SetParent(&carrier.Object());
    MakeBody("A");
    EXPECT_EQ(owner.AfterStep(), "") << "scaled to nothing";

    owner.Object().Find("Tip")->SetLocalScale(Vec3{1});
    EXPECT_EQ(owner.AfterStep(), "+A");
    EXPECT_EQ(carrier.lines, "");
}

TEST_F(PhysicsTest, QueriesUseTheTrueShapesAndNotTheirBounds) {
    // Turned 45 degrees, the plank runs along x = z. The point (2, 0, -2) lies 2.83 from that
    // line; less the half width of 0.5 this leaves 2.33, so a radius of 2.3 misses and 2.4 hits.
    Make("Plank", "layer: Wall, rotation: [0, 45, 0], scale: [1, 1, 10], with: {BoxCollider: {}}");
    const auto hits = [](Vec3 inCenter, float inRadius) { return Physics::OverlapSphere(inCenter, inRadius).size(); };
    EXPECT_EQ(hits({3, 0, 3}, 0.1f), 1u);
    EXPECT_EQ(hits({2, 0, -2}, 2.3f), 0u);
    EXPECT_EQ(hits({2, 0, -2}, 2.4f), 1u);
    EXPECT_TRUE(Physics::OverlapSphere(Vec3{0}, 1, LayerMask::Named("Enemy")).empty());
    // Parallel to the plank the box misses it; turned the other way, its long axis crosses the
    // plank's middle.
    EXPECT_TRUE(Physics::OverlapBox({2, 0, -2}, {1, 1, 5}, Euler(0, 45, 0)).empty());
    EXPECT_FALSE(Physics::OverlapBox({2, 0, -2}, {1, 1, 5}, Euler(0, -45, 0)).empty());
}

TEST_F(PhysicsTest, AConcaveMeshIsHollowAndAConvexOneIsNot) {
    auto walls = std::make_shared<Mesh>();
    for (const float x : {-2.0f, 2.0f}) walls->AddQuad({x, -1, -1}, {x, 1, -1}, {x, 1, 1}, {x, -1, 1}, {});
    walls->Commit();
    auto& collider = SceneObject::Create("Walls").Add<MeshCollider>();
    collider.mesh = walls;

    // The walls stand at x = -2 and 2, so a sphere of radius 1 at the origin touches neither; made
    // convex, the shape fills the space between them.
    EXPECT_TRUE(Physics::OverlapSphere(Vec3{0}, 1).empty());
    EXPECT_FALSE(Physics::OverlapSphere({1.5f, 0, 0}, 1).empty());
    collider.convex = true;
    EXPECT_FALSE(Physics::OverlapSphere(Vec3{0}, 1).empty());
}

TEST_F(PhysicsTest, ARayFindsTheNearestSurfaceWithinItsLength) {
    MakeBody("Far").SetPosition({0, 0, 20});
    Make("Near", "position: [0, 0, 10], with: {BoxCollider: {size: 4}}");

    // The near box spans z from 8 to 12 and the far capsule starts at 19, so a length of 7 ends
    // short of both.
    const auto hit = Physics::Raycast({}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Object().name, "Near");
    EXPECT_NEAR(hit->distance, 8, 0.02);
    EXPECT_NEAR(hit->normal.z, -1, 0.02);
    EXPECT_NEAR(Physics::Raycast({}, 100, LayerMask::Named("Enemy")).value().distance, 19, 0.02);
    EXPECT_FALSE(Physics::Raycast({}, 7));
}

}  // namespace
