#include <filesystem>

#include "app/Launch.h"
#include "engine/core/Files.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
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
    for (const char* name : {"Left", "Right"})
        canvas.Find(name)->Get<Button>()->onClick = [&, name] { clicks += name; };

    using Type = Input::Event::Type;
    for (const bool isCovered : {false, true}) {
        canvas.Find("Cover")->SetActive(isCovered);
        Input::Post({Type::Down, 1, {340, 360}});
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
    label.SetText("[FF0000]입장권[-]이 [b]부족합니다 [x] 다시 해보세요");
    EXPECT_EQ(label.PlainText(), "입장권이 부족합니다 [x] 다시 해보세요");
    EXPECT_LT(label.PrintedFontSize(), 30);
    EXPECT_LE(label.PrintedSize().x, 150);
    EXPECT_LE(label.PrintedSize().y, 50);
}

TEST(Sprite, TakesItsPictureFromTheAssetsFolderInUse) {
    const auto sizeOfBack = [] { return MakeFromYaml("with: {Sprite: {sprite: icon_back}}").Get<Sprite>()->size; };
    const LoggedErrors errors;
    const Vec2 shipped = sizeOfBack();
    Vec2 inOther;
    {
        ScratchFolder other;
        std::filesystem::create_directories(other.path + "/Resources/Sprite");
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
