/*
 * Drives widgets as a player would meet them, with posted input events and frames run in between,
 * and checks what they report, measure or paint. The router tests share one pattern: buttons
 * append their names to a string, so both the clicks and their order can be compared. The text
 * tests look at measured sizes and at painted vertices, and the sprite test swaps the assets
 * folder while the program runs.
 */
#include <filesystem>

#include "app/Launch.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Typewriter.h"
#include "engine/widgets/paint/WidgetPainter.h"
#include "tests/engine/Inline.h"
#include "tests/play/driver/ScratchFolder.h"

TEST(TouchRouter, ServesFingersAndKeysAtOnceButNotThroughACover) {
    SceneObject& canvas = MakeFromYaml(R"(
with: {Canvas: {}}
children:
  - {name: Left, use: Widget/Button, position: [-300, 0]}
  - {name: Right, use: Widget/Button, position: [300, 0], with: {KeyTouch: {keys: [J]}}}
  - {use: Widget/Cover, active: false})");
    std::string clicks;
    // The name is captured by value because the loop variable is gone by the time a click comes;
    // the string is captured by reference and must outlive the buttons' use.
    for (const char* name : {"Left", "Right"})
        canvas.Find(name)->Get<Button>()->onClick = [&, name] { clicks += name; };

    using Type = Input::Event::Type;
    // The string is not cleared between the rounds. The open round leaves "RightLeft", and the
    // covered round must add nothing to it, so one expectation serves both.
    for (const bool isCovered : {false, true}) {
        canvas.Find("Cover")->SetActive(isCovered);
        Input::Post({Type::Down, 1, {340, 360}});
        // The key goes down and up before a frame runs, while the finger stays down. Right
        // therefore clicks first, and Left follows only when the finger lifts.
        Input::Post({.type = Type::KeyDown, .text = "J"});
        Input::Post({.type = Type::KeyUp, .text = "J"});
        RunFrames(3);
        Input::Post({Type::Up, 1, {340, 360}});
        RunFrames(1);
        EXPECT_EQ(clicks, "RightLeft");
    }
}

TEST(TouchRouter, LetsGoOfEverythingWithoutAClickWhenTheWindowLosesThePlayer) {
    SceneObject& canvas = MakeFromYaml(R"(
with: {Canvas: {}}
children:
  - {name: Left, use: Widget/Button, position: [-300, 0]}
  - {name: Right, use: Widget/Button, position: [300, 0], with: {KeyTouch: {keys: [J]}}})");
    std::string clicks;
    for (const char* name : {"Left", "Right"})
        canvas.Find(name)->Get<Button>()->onClick = [&, name] { clicks += name; };

    using Type = Input::Event::Type;
    Input::Post({Type::Down, 1, {340, 360}});
    Input::Post({.type = Type::KeyDown, .text = "J"});
    RunFrames(2);
    // A pressed button changes its scale. Without this check the test could pass although the
    // press had never arrived, since no click would come either way.
    ASSERT_NE(canvas.Find("Left")->LocalScale(), Vec3{1});
    Input::ReleaseAll();
    RunFrames(2);
    EXPECT_EQ(clicks, "");
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_FALSE(Input::IsKeyHeld("J"));
    for (const char* name : {"Left", "Right"}) EXPECT_EQ(canvas.Find(name)->LocalScale(), Vec3{1}) << name;

    // The finger that the window never saw come up is no longer in the way of a fresh touch.
    Input::Post({Type::Down, 1, {340, 360}});
    Input::Post({Type::Up, 1, {340, 360}});
    RunFrames(1);
    EXPECT_EQ(clicks, "Left");
}

TEST(Label, ShrinksMarkedUpKoreanIntoItsBox) {
    Label& label = *MakeFromYaml("with: {Label: {size: [150, 50], fontSize: 30}}").Get<Label>();
    // The colour and bold marks vanish from the plain text, but [x] is no mark and has to stay as
    // written.
    label.SetText("[FF0000]입장권[-]이 [b]부족합니다 [x] 다시 해보세요");
    EXPECT_EQ(label.PlainText(), "입장권이 부족합니다 [x] 다시 해보세요");
    EXPECT_LT(label.PrintedFontSize(), 30);
    EXPECT_LE(label.PrintedSize().x, 150);
    EXPECT_LE(label.PrintedSize().y, 50);
}

TEST(Typewriter, ShowsEachLetterWhereTheWholeLineWillStandFromTheFirstFrameOnEvenWhileTheGameStandsStill) {
    // The talk's line: wrapped, centred, in real time, over a game held still. Two lines each, the second shorter.
    const char* const lines[] = {
        "I called the roll every day. Three thousand six hundred and fifty times and nobody answered!",
        "던전에서 얻은 힘은 사라져도 [FCFF00]큐브[-]는 남아. 그걸로 [FCFF00]성장[-]하면 더 튼튼해질 거야. 다음엔 더 "
        "멀리 가 보자."};
    // Collects the corner positions of whatever the label paints now, with the same painter setup
    // each time, so that two calls can be compared point by point.
    const auto painted = [](Label& ioLabel) {
        DrawList list;
        WidgetPainter painter{list, Mat4(1), 1, Vec4(0, 0, 1, 1), 0, 1};
        ioLabel.Paint(painter);
        std::vector<Vec2> corners;
        for (const DrawList::Vertex& vertex : list.vertices) corners.emplace_back(vertex.position);
        return corners;
    };
    for (const char* line : lines) {
        SceneObject& object = MakeFromYaml(
            "with: {Label: {size: [900, 140], fontSize: 28, wrap: true}, Typewriter: {lettersPerSecond: 30, "
            "realTime: true}}");
        Label& label = *object.Get<Label>();
        Typewriter& writer = *object.Get<Typewriter>();
        label.SetText(line);
        writer.Restart();
        // Game time stands still from here, so only a typewriter set to real time gets on. The
        // scale is shared by the whole program and is put back before the assertions that could
        // leave the test early.
        Time::SetScale(0);
        std::vector<std::vector<Vec2>> frames;
        // The limit of 600 frames keeps a typewriter that never finishes from hanging the test;
        // the assertion after the loop then reports it.
        for (int frame = 0; writer.IsTyping() && frame < 600; ++frame) {
            RunFrames(1);
            frames.push_back(painted(label));
        }
        Time::SetScale(1);
        ASSERT_FALSE(writer.IsTyping()) << line;
        ASSERT_GT(frames.size(), 60u) << "typed letter by letter: " << line;
        // Painted once typing is over, this is the full set of corners. Each earlier frame must be
        // a subset of it, compared exactly: a letter that shifted as its line grew or wrapped
        // would have a corner missing here.
        const std::vector<Vec2> whole = painted(label);
        for (size_t frame = 0; frame < frames.size(); ++frame)
            for (const Vec2& corner : frames[frame])
                ASSERT_NE(std::ranges::find(whole, corner), whole.end())
                    << "a letter of frame " << frame << " stands elsewhere in the whole line: " << line;
        object.Destroy();
    }
}

TEST(Sprite, TakesItsPictureFromTheAssetsFolderInUse) {
    // Builds a new sprite on each call, so the picture is asked for again under the folders then
    // in use.
    const auto sizeOfBack = [] { return MakeFromYaml("with: {Sprite: {sprite: icon_back}}").Get<Sprite>()->size; };
    const LoggedErrors errors;
    const Vec2 shipped = sizeOfBack();
    Vec2 inOther;
    {
        // The folder lives only to the end of this block, so the default assets must be back in
        // use before then. The last size check would catch a picture kept from the folder that is
        // gone.
        ScratchFolder other;
        std::filesystem::create_directories(other.path + "/Resources/Sprite");
        // The file's capitals differ from the sprite name asked for, so the lookup must match
        // regardless of case. The size of 40 by 30 cannot be mistaken for the shipped 96 by 96.
        ASSERT_TRUE(Files::Write(other.path + "/Resources/Sprite/Icon_Back.svg",
                                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30"/>)"));
        UseFolders({.assetsFolder = other.path, .dataFolder = Application::DataFolder()});
        inOther = sizeOfBack();
        UseFolders({.dataFolder = Application::DataFolder()});
    }
    EXPECT_EQ(inOther, Vec2(40, 30));
    EXPECT_EQ(sizeOfBack(), shipped) << "not the picture of a folder that is gone";
    EXPECT_EQ(shipped, Vec2(96, 96));
    EXPECT_EQ(errors.text, "");
}
