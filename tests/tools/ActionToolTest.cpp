/*
 * Plays the action tool's scene by driver commands over a scratch copy of the assets, and compares
 * event files and loaded events before and after. The scene tests open the scene, fetch the
 * manager from the world and choose a clip by its index before they tap. The shipped text is read
 * before any edit, since the tool saves to that same copy. The EventEdits tests need no scene and
 * call the rounding, default and vector functions directly.
 */
#include "data/LocalPlayer.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Files.h"
#include "tests/tools/ToolFixture.h"
#include "tools/action/EventEdits.h"
#include "tools/action/UIActionToolManager.h"

namespace {

class ActionToolTest : public ToolFixture {};

TEST_F(ActionToolTest, EveryShippedClipPlaysItsEventsAndSavesUnchanged) {
    OpenScene("ActionTool");
    UIActionToolManager& tool = *World::Find<UIActionToolManager>();
    const std::vector<std::string>& names = tool.AnimFileNames();
    // Fatal, since with clips missing from the list the loop below would pass without having tried
    // them.
    ASSERT_EQ(names.size(), Files::List(Assets() + "/Resources/AnimationClip").size());

    for (int i = 0; i < std::ssize(names); ++i) {
        SCOPED_TRACE(names[i]);
        const std::string file = Assets() + "/Resources/AnimEvent/" + names[i] + ".txt";
        const auto shipped = Files::Read(file);
        tool.OnSelectAction(i);
        // A tenth past the clip's end, so that events at its very end come due too: a clip of 1.5
        // seconds waits 1.6.
        Play(fmt::format("wait {}", LocalPlayer::ResourceManager().LoadAnimClip(names[i])->length + 0.1f));
        if (!shipped) continue;  // a clip without events
        Play("tap Save");
        EXPECT_EQ(Files::Read(file), shipped);
    }
}

TEST_F(ActionToolTest, AFailedSaveSaysSoAndLeavesTheOldFileWhole) {
    OpenScene("ActionTool");
    UIActionToolManager& tool = *World::Find<UIActionToolManager>();
    // The name must be in the list: the index is its distance from the front, and for a missing
    // name it would be one past the last.
    const auto index = std::ranges::find(tool.AnimFileNames(), "Attack_Sword_1") - tool.AnimFileNames().begin();
    const std::string file = Assets() + "/Resources/AnimEvent/Attack_Sword_1.txt";
    const auto shipped = Files::Read(file);
    std::filesystem::create_directory(file + ".new");  // where the draft would go

    tool.OnSelectAction(int(index));
    // The new event makes the clip differ from its file, so a save that went through would show in
    // the last check.
    Play("tap Pause; tap Add; tap Create");
    EXPECT_THROW(driver.Run("tap Save"), std::runtime_error) << "the failure is logged";
    Play("expect Attack_Sword_1 액션파일 을 저장하지 못했습니다");
    EXPECT_EQ(Files::Read(file), shipped);
}

TEST_F(ActionToolTest, AnEditThatCannotBeReadLeavesTheEventAsItWas) {
    OpenScene("ActionTool");
    UIActionToolManager& tool = *World::Find<UIActionToolManager>();
    tool.OnSelectAction(int(std::ranges::find(tool.AnimFileNames(), "Attack_Staff_1") - tool.AnimFileNames().begin()));
    // A reference, so the checks below see what Apply does to the loaded clip; the text to compare
    // with is copied.
    const std::vector<ClipEvent>& events = LocalPlayer::ResourceManager().LoadAnimClip("Attack_Staff_1")->events;
    Play("tap Pause; tap 0002; expect AttackForm/Offset");
    const std::string shipped = events.at(1).stringParameter;

    // The first has two of a vector's three numbers, the second a fraction where a whole number
    // belongs.
    for (const char* edit : {"tap AttackForm/Offset; type 1_2", "tap AttackForm/HitLevel; type 1.5"}) {
        SCOPED_TRACE(edit);
        Play(edit);
        Play("tap Apply; wait 0.1");
        EXPECT_EQ(events.at(1).stringParameter, shipped);
        Play("tap 0002");  // shows the event as it is again
    }
    Play("tap AttackForm/Offset; type 0_2_0; tap Apply; expect 적용 되었습니다");
    EXPECT_EQ(FromJson<AnimAttackEvent>(events.at(1).stringParameter).offset, Vec3(0, 2, 0));
}

TEST(EventEdits, RoundsTimesToHundredthsWithHalvesToEven) {
    // 0.125 is 12.5 hundredths and goes to the even 12, where rounding halves up would give 13;
    // 0.135 goes to 14 either way.
    const struct { float time, rounded; } cases[] = {{0.456f, 0.46f}, {0.125f, 0.12f}, {0.135f, 0.14f}, {0.03f, 0.03f}};
    for (const auto& [time, rounded] : cases) EXPECT_FLOAT_EQ(EventEdits::RoundTime(time), rounded) << time;
}

TEST(EventEdits, NewEventsTakeTheirDefaultsAndRootMotionNeverStartsBeforeATenth) {
    const auto attack = FromJson<AnimAttackEvent>(EventEdits::NewEvent(GameDefine::AnimEventType::Attack, 0.456f));
    EXPECT_FLOAT_EQ(attack.time, 0.46f);
    EXPECT_EQ(attack.hitLevel, 0);
    EXPECT_EQ(attack.offset, Vec3(0, 1, 0));
    EXPECT_EQ(attack.prefab, "BoxTrigger");

    // A new trigger event is a root motion, so 0.03 is raised to 0.1; the dash below keeps its
    // 0.05.
    const auto trigger = FromJson<AnimTriggerEvent>(EventEdits::NewEvent(GameDefine::AnimEventType::Trigger, 0.03f));
    EXPECT_EQ(trigger.trigger, GameDefine::AnimTriggerType::RootMotion);
    EXPECT_FLOAT_EQ(trigger.time, 0.1f);
    AnimTriggerEvent dash;
    dash.trigger = GameDefine::AnimTriggerType::Dash;
    EXPECT_FLOAT_EQ(EventEdits::AllowedTime(dash, 0.05f), 0.05f);
}

TEST(EventEdits, VectorsAreThreeNumbersJoinedByUnderscores) {
    EXPECT_EQ(EventEdits::VectorText({0, 1, 0}), "0_1_0");
    // Numbers after the third are dropped, here the 9; fewer than three are an error.
    EXPECT_EQ(EventEdits::ParseVector("0_2.5_-1_9"), Vec3(0, 2.5f, -1));
    for (const char* text : {"1_2", "a_b_c", ""}) EXPECT_THROW(EventEdits::ParseVector(text), DataError) << text;
}

}  // namespace
