/*
 * Tests clip playback, state graph transitions and the shipped clip files. The first two build
 * their objects from short YAML texts or by hand and step whole frames before they look at the
 * outcome; the last only loads each listed clip.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/StateMachine.h"
#include "engine/core/Resources.h"
#include "tests/engine/Inline.h"

namespace {

struct EventListener : Component {
    void OnClipEvent(const std::string&, const std::string& inArgument) override { heard += inArgument; }

    std::string heard;
};

}  // namespace

TEST(ClipPlayer, FiresEachEventOnceAndReturnsWhatTheNextClipLeavesAlone) {
    static auto lift =
        AnimationClip::Parse(Value::FromYaml("tracks: {Arm: {offset: {0: 0 0 0, 0.5: 0 2 0}}}", "a"), "Lift");
    static auto rest = AnimationClip::Parse(Value::FromYaml("length: 1", "b"), "Rest");
    // Listed with the later event first, yet heard must read "start end": time decides the order,
    // not the list.
    lift.events = {{0.5f, "", "end"}, {0, "", "start "}};
    SceneObject& body = MakeFromYaml("with: {ClipPlayer: {}}\nchildren: [{name: Arm, position: [1, 1, 0]}]");
    const EventListener& listener = body.Add<EventListener>();
    ClipPlayer& player = *body.Get<ClipPlayer>();
    player.AddClip(lift);
    player.AddClip(rest);

    player.Play("Lift");
    RunFrames(60);
    EXPECT_EQ(listener.heard, "start end");
    EXPECT_EQ(body.Find("Arm")->LocalPosition(), Vec3(1, 3, 0));
    player.CrossFade("Rest", 0.2f);
    RunFrames(20);
    // Rest has no track for Arm, so the offset of 2 must be gone and the authored position back.
    EXPECT_EQ(body.Find("Arm")->LocalPosition(), Vec3(1, 1, 0));
}

TEST(StateMachine, UsesUpATriggerWithOneTransition) {
    static const auto graph = StateGraph::Parse(
        Value::FromYaml("parameters: {Go: Trigger}\nstates: {A: {to: [B if Go]}, B: {to: [A if Go]}}", "g"), "Graph");
    StateMachine& machine = SceneObject::Create("Actor").Add<StateMachine>();
    // The machine is handed a pointer; the static graph outlives this test body.
    machine.SetGraph(&graph);
    machine.SetTrigger("Go");
    RunFrames(5);
    EXPECT_EQ(machine.StateName(), "B");
}

TEST(ShippedClips, AllParse) {
    const std::vector<std::string> paths = Resources::List("AnimationClip/", ".anim");
    // An empty list would let the loop below pass with nothing checked.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) EXPECT_TRUE(AnimationClip::Load(path)) << path;
}
