#include <gtest/gtest.h>

#include <filesystem>

#include "actors/AHeroActor.h"
#include "data/LocalPlayer.h"
#include "data/StaticFunction.h"
#include "data/widgets/UICustomButton.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "stages/GameSceneManager.h"
#include "tests/play/driver/PlaySteps.h"
#include "tests/stages/HeroLeftInView.h"
#include "tests/ui/ScreenLayout.h"
#include "voxel/editor/UIQuickColor.h"
#include "voxel/model/BuildManager.h"
#include "voxel/model/DefaultModel.h"
#include "voxel/volume/Volume.h"

namespace {

/// The my-hero screen of an account that has seen the lobby's cut-scenes and the screen's help pages.
class MyHero : public testing::Test {
protected:
    /// What the account holds before the lobby starts, since the lists are built once when it does.
    void Launch() {
        LocalPlayer::Instance().StartRoutine(&LocalPlayer::Cor_InitGame);
        Play("wait 0.5");
        for (const auto seen : {GameDefine::Theater::FirstLobby, GameDefine::Theater::Tutorial})
            Account().theater[seen] = true;
        for (const auto page :
             {GameDefine::HelpPage::SelectModel, GameDefine::HelpPage::CustomModel, GameDefine::HelpPage::Acc})
            Account().isHelpPage[page] = true;
    }

    void Enter() {
        World::LoadScene("World");
        Play("until scene World; wait 4; until shown DungeonButton; tap ModelButton; until shown SkinButton; wait 3");
    }

    void Play(std::string_view inCommands) { PlaySteps(driver, inCommands); }

    /// Owns an accessory with that many copies and offsets.
    static void Own(int inAccID, int inCount, Vec3 inOffset = Vec3{0}) {
        AccData acc(inAccID);
        acc.accCount = inCount;
        acc.SetPos(inOffset);
        Account().accCollectionKey[inAccID] = StaticFunction::AccDataToAccKey(acc);
        Account().AfterSetting();
    }

    static AccountData& Account() { return LocalPlayer::Account(); }
    static UnitData& Hero() { return *LocalPlayer::GamePlayInfo().unitData; }
    static AHeroActor& HeroActor() { return *GameSceneManager::Instance().heroActor; }
    static const AccData& Owned(int inAccID) { return *Account().accCollections.at(inAccID); }
    static int ActiveVoxels(GameDefine::EPartsType inPart) {
        const auto& voxels = *HeroActor().parts[static_cast<size_t>(inPart)]->GetCurrentFrame().Voxels;
        return static_cast<int>(std::ranges::count_if(voxels, [](const auto& inVoxel) { return inVoxel.Active(); }));
    }
    static size_t ShownVertices(GameDefine::EPartsType inPart) {
        size_t vertices = 0;
        for (const MeshRenderer* chunk :
             HeroActor().parts[static_cast<size_t>(inPart)]->Object().GetAllInChildren<MeshRenderer>())
            if (chunk->mesh) vertices += chunk->mesh->vertices.size();
        return vertices;
    }
    /// Where a shown widget lies on its canvas.
    static Rect BoxOf(std::string_view inName, std::string_view inChild = {}) {
        const SceneObject* object = World::FindObject(inName);
        if (object && !inChild.empty()) object = object->Find(inChild);
        const Widget* widget = object && object->IsShown() ? object->Get<Widget>() : nullptr;
        const Canvas* canvas = widget ? object->GetInParents<Canvas>() : nullptr;
        if (!canvas) {
            ADD_FAILURE() << inName << " " << inChild << " is not shown";
            return {};
        }
        return canvas->RectOf(*widget);
    }
    static std::string CustomFile() { return Application::DataFolder() + "/CustomParts.txt"; }

    PlayDriver driver{Application::DataFolder(), 1};
};

TEST_F(MyHero, KillsUnlockAUnitAndALockedOneIsRefused) {
    Launch();
    Account().unitCollections[105] = 12;  // exactly the kills that it wants
    Account().unitCollections[106] = 9;   // one short
    Enter();

    Play("tap 유령; until shown 몬스터 처치횟수를 채우시면 선택 가능합니다; expect 9");
    EXPECT_EQ(Hero().equipModelID, 1);

    Play("tap 해골 기사");
    EXPECT_EQ(Hero().equipModelID, 105);
    EXPECT_EQ(Account().equipModelID, 105);
    EXPECT_EQ(HeroActor().currentModelName, "skeleton_knight");

    Play("tap MotionButton; until shown 행동모션을 선택하세요; tap 해골 기사");
    EXPECT_EQ(Account().equipMotionID, 105);
    EXPECT_EQ(Account().equipModelID, 105);  // the same list, but it chose a motion this time
}

// The skins and the motions list the same units: only the lit tab tells them apart, and it lies behind the word of
// the one chosen, which stays readable on it.
TEST_F(MyHero, TheTabOfTheListsChoiceIsLitBehindItsWord) {
    Launch();
    Enter();
    const auto expectLit = [this](std::string_view inTab) {
        const Rect lit = BoxOf("TypeMark"), tab = BoxOf(inTab);
        EXPECT_NEAR(lit.Center().x, tab.Center().x, 1) << inTab;
        EXPECT_NEAR(lit.Center().y, tab.Center().y, 1) << inTab;
        const Rect word = BoxOf(inTab, "Text");
        EXPECT_TRUE(lit.Intersection(word).Size() == word.Size()) << inTab;
    };
    expectLit("SkinButton");
    Play("tap MotionButton; until shown 행동모션을 선택하세요");
    expectLit("MotionButton");
    Play("tap SkinButton; until shown 스킨을 선택하세요");
    expectLit("SkinButton");
    EXPECT_TRUE(ScreenLayoutFaults().empty()) << ScreenLayoutFaults().front();
}

TEST_F(MyHero, EveryAccessoryNameFitsItsSlotAtFullSizeInEnglish) {
    constexpr float Margin = 8;  // on either side, inside the card
    Launch();
    Account().locale = GameDefine::Locale::EN;
    Enter();
    Play("tap AccessoryTab; until shown AccShopButton; wait 1");
    for (const char* socket : {"Socket_Head", "Socket_Head2", "Socket_Body", "Socket_Hand", "Socket_Effect"}) {
        Play(std::string("tap ") + socket + "; wait 0.5");
        for (Label* name : World::FindAll<Label>()) {
            if (name->Object().name != "Name" || !name->Object().IsShown()) continue;
            EXPECT_EQ(name->PrintedFontSize(), name->fontSize) << socket << ": " << name->Text();
            const Sprite* card = name->Object().Parent()->Get<Sprite>();
            ASSERT_NE(card, nullptr);
            EXPECT_LE(name->PrintedSize().x, card->size.x - 2 * Margin) << socket << ": " << name->Text();
        }
    }
}

TEST_F(MyHero, LeavingSavesTheAccountAndShowsTheWeaponAgain) {
    Launch();
    Enter();
    // The button tells what a tap on it does next, in either language
    Play("expect HideWeaponButton/Text reads 무기 숨기기; tap 나만의 기사; tap HideWeaponButton");
    EXPECT_FALSE(HeroActor().weaponObject->IsActive());
    Play("expect HideWeaponButton/Text reads 무기 보이기; tap AccessoryTab; wait 1; tap LookTab; wait 1");
    Play("expect HideWeaponButton/Text reads 무기 보이기");
    Files::Delete(Application::DataFolder() + "/Account.txt");

    Play("tap LobbyButton; until shown DungeonButton");
    EXPECT_TRUE(HeroActor().weaponObject->IsActive());
    const auto saved = Files::Read(Application::DataFolder() + "/Account.txt");
    ASSERT_TRUE(saved);
    EXPECT_NE(saved->find("\"equipModelID\":2"), std::string::npos);

    Account().locale = GameDefine::Locale::EN;
    Play("tap ModelButton; until shown SkinButton; wait 3; expect HideWeaponButton/Text reads Hide Weapon");
    Play("tap HideWeaponButton; expect HideWeaponButton/Text reads Show Weapon");
    Play("tap HideWeaponButton; expect HideWeaponButton/Text reads Hide Weapon");
    EXPECT_TRUE(HeroActor().weaponObject->IsActive());
}

TEST_F(MyHero, NudgesStopShortOfTheKeysEdgeAndAResetIsAskedFirst) {
    Launch();
    Own(1021, 5, {45, 0, -3});
    Own(2001, 2);
    Enter();
    Play("tap AccessoryTab; until shown 골드·경험치 보너스; wait 1; expect +0%");
    Play("tap 새싹; expect +5%; tap Socket_Head2; tap 선글라스; expect +7%; tap Socket_Head");
    // The pad's caption stands on its plate, not on the rug under the hero
    const Rect pad = BoxOf("MovePad"), caption = BoxOf("MovePad", "MoveCaption");
    EXPECT_TRUE(pad.Contains(caption.min) && pad.Contains(caption.max))
        << "the caption's top at " << caption.max.y << ", the plate's at " << pad.max.y;

    for (int press = 0; press < 10; ++press) Play("tap Move_X_up");
    Play("tap Move_Z_down");
    EXPECT_EQ(Owned(1021).posX, 49);
    EXPECT_EQ(Owned(1021).posZ, -4);
    EXPECT_EQ(Account().accCollectionKey.at(1021), 5 * 100000000 + 99 * 10000 + 50 * 100 + 46);

    Play("tap ResetPosButton; until shown 아이템 위치를 리셋하시겠습니까?; tap CancelButton; wait 0.5");
    EXPECT_EQ(Owned(1021).posX, 49);
    Play("tap ResetPosButton; until shown 아이템 위치를 리셋하시겠습니까?; tap OkButton; wait 0.5");
    EXPECT_EQ(Account().accCollectionKey.at(1021), 5 * 100000000 + 50 * 10000 + 50 * 100 + 50);

    // Taking it off empties the socket and hides the pad, whose buttons then do nothing
    Play("tap ReleaseButton; expect +2%; until gone Move_X_up");
    EXPECT_EQ(Account().equipAcc[GameDefine::AccType::Head], 0);
    EXPECT_EQ(HeroActor().defaultModel->WornAcc(GameDefine::AccType::Head), nullptr);
}

TEST_F(MyHero, ThePartEditorBuildsOnlyOnATapAndSavesOnlyOnApply) {
    Launch();
    Enter();
    Play("tap CustomButton; wait 2");
    EXPECT_EQ(HeroActor().currentModelName, GameDefine::CustomPartsName);
    const int headVoxels = ActiveVoxels(GameDefine::EPartsType::Head);

    Play("drag BuildView 120 0; wait 0.5");  // turns the view and builds nothing
    EXPECT_EQ(ActiveVoxels(GameDefine::EPartsType::Head), headVoxels);
    Play("tap BuildView; wait 0.5");
    EXPECT_EQ(ActiveVoxels(GameDefine::EPartsType::Head), headVoxels + 1);
    EXPECT_FALSE(Files::Exists(CustomFile()));

    Play("tap ApplyButton");
    EXPECT_EQ(std::ssize(LocalPlayer::BuildManager().LoadCustomParts()),
              std::ssize(LocalPlayer::TableManager().defaultModelData.at("hero_1").GetAllTable()) + 1);

    // A reset puts back the part in hand only, from the default hero, and saves at once
    Play("tap LeftArmButton; tap RemoveButton; tap BuildView; wait 0.5");
    EXPECT_EQ(ActiveVoxels(GameDefine::EPartsType::Head), headVoxels + 1);
    Play("tap ResetButton; until shown 커스텀 수정을 초기상태로 되돌리겠습니까?; tap OkButton; wait 0.5");
    EXPECT_EQ(std::ssize(LocalPlayer::BuildManager().LoadCustomParts()),
              std::ssize(LocalPlayer::TableManager().defaultModelData.at("hero_1").GetAllTable()) + 1);

    // Back keeps the custom model as the chosen skin, in the account too
    Play("tap BuildBackButton; wait 1; expect SkinButton");
    EXPECT_EQ(Hero().equipModelID, GameDefine::CustomModelID);
    EXPECT_EQ(Account().equipModelID, GameDefine::CustomModelID);
}

TEST_F(MyHero, AModelThatCannotBeWrittenIsToldToThePlayerInHisLanguage) {
    Launch();
    Account().locale = GameDefine::Locale::EN;
    Enter();
    Play("tap CustomButton; wait 2; tap BuildView; wait 0.5");
    std::filesystem::create_directories(CustomFile() + ".new");  // where the file is drafted

    EXPECT_THROW(driver.Run("tap ApplyButton"), std::runtime_error);  // the log names the file
    Play("until shown Your hero's new look could not be saved.; wait 3");
    Play("tap ResetButton; until shown Reset this part to its original shape?");
    EXPECT_THROW(driver.Run("tap OkButton"), std::runtime_error);
    Play("until shown Your hero's new look could not be saved.");
    EXPECT_FALSE(Files::Exists(CustomFile()));
}

TEST_F(MyHero, ApplyShowsOnTheHeroTheEditsOfPartsNoLongerInView) {
    Launch();
    Enter();
    Play("tap CustomButton; wait 2");
    const size_t headVertices = ShownVertices(GameDefine::EPartsType::Head);
    Play("tap BuildView; wait 0.5; tap LeftArmButton; wait 0.5");
    EXPECT_EQ(ShownVertices(GameDefine::EPartsType::Head), headVertices);  // only the copy shows it yet

    Play("tap ApplyButton; wait 0.5");
    EXPECT_GT(ShownVertices(GameDefine::EPartsType::Head), headVertices);
}

TEST_F(MyHero, TheEditorOpensOnWhitePaintAndShowsWhiteAsTheChosenColour) {
    Launch();
    Enter();
    Play("tap CustomButton; wait 2; tap ColorsButton; wait 0.5; tap 0020; tap CloseColorsButton; wait 0.5");
    Play("tap BuildBackButton; wait 1");
    Play("tap CustomButton; wait 2");
    const SceneObject& panel = *StaticFunction::FindSceneObject("ColorSelect");
    EXPECT_EQ(panel.Find("CurrentPlate/Current")->Get<Sprite>()->color, Color(1, 1, 1, 1));
    EXPECT_TRUE(panel.Find("LeftEdge/Palette/Scroll/Swatches/0000/Mark")->IsActive());
    EXPECT_FALSE(panel.Find("LeftEdge/Palette/Scroll/Swatches/0020/Mark")->IsActive());
}

TEST_F(MyHero, TheRecentColoursKeepTheLastEightNewestFirst) {
    Launch();
    Enter();
    Play("tap CustomButton; wait 2");
    const SceneObject* recentRow = StaticFunction::FindSceneObject("Recent");
    ASSERT_TRUE(recentRow);
    const SceneObject& recent = *recentRow;
    const auto slotNamed = [&](std::string_view inName) { return recent.Find(inName)->Get<UIQuickColorSlot>(); };

    // Palette slots are named by their place from 0000, recent ones from 0001: these names are the palette's alone
    Play("tap ColorsButton; wait 0.5");
    for (int swatch = 10; swatch < 19; ++swatch) Play(fmt::format("tap {:04}", swatch));
    Play("tap 0012");  // already in the row, which keeps its order
    const auto& colors = LocalPlayer::TableManager().colorTable.GetAllTable();
    EXPECT_EQ(std::ranges::count_if(recent.Children(), [](const SceneObject* inSlot) { return inSlot->IsActive(); }),
              8);
    EXPECT_EQ(slotNamed("0001")->ColorID(), colors[18]->id);
    EXPECT_EQ(slotNamed("0008")->ColorID(), colors[11]->id);  // the start's colour and the first pick are gone
}

TEST_F(MyHero, APinchZoomsWithinItsBoundsAndTapsWaitUntilItEnds) {
    Launch();
    Enter();
    const auto pinch = [](std::string_view inArea, float inValue) {
        StaticFunction::FindSceneObject(inArea)->Get<UICustomButton>()->onDoubleDragEvent(inValue);
    };
    const SceneObject& lens = *StaticFunction::FindSceneObject("Lens");
    for (int frame = 0; frame < 5; ++frame) pinch("ModelDrag", -100);  // spreading the fingers brings it closer
    EXPECT_FLOAT_EQ(lens.LocalPosition().z, 3);                        // one step past the bound, then no more
    Play("tap AccessoryTab; tap LookTab");
    EXPECT_FLOAT_EQ(lens.LocalPosition().z, 0);

    Play("tap CustomButton; wait 2");
    const Camera& camera = *StaticFunction::FindSceneObject("BuildCamera")->Get<Camera>();
    const int headVoxels = ActiveVoxels(GameDefine::EPartsType::Head);
    for (int frame = 0; frame < 3; ++frame) pinch("HeroDrag", -20);
    EXPECT_NEAR(camera.orthographicSize, 0.4f + 0.5f * 0.7f, 1e-4f);
    Play("tap BuildView");
    EXPECT_EQ(ActiveVoxels(GameDefine::EPartsType::Head), headVoxels);  // the fingers lifting
    Play("wait 0.2; tap BuildView");
    EXPECT_EQ(ActiveVoxels(GameDefine::EPartsType::Head), headVoxels + 1);
    for (int frame = 0; frame < 10; ++frame) pinch("HeroDrag", 20);
    EXPECT_NEAR(camera.orthographicSize, 0.9f, 1e-4f);
}

// The zoom slider's plus end brings the view closest and its minus end takes it widest, its thumb going with the
// finger.
TEST_F(MyHero, TheZoomSliderComesCloserTowardsItsPlusSign) {
    Launch();
    Enter();
    Play("tap CustomButton; wait 2");
    const Camera& camera = *StaticFunction::FindSceneObject("BuildCamera")->Get<Camera>();
    const SceneObject& zoom = *StaticFunction::FindSceneObject("Zoom");
    const auto thumbX = [&] { return zoom.Find("Thumb")->Position().x - zoom.Position().x; };
    EXPECT_NEAR(camera.orthographicSize, 0.9f, 1e-4f);
    EXPECT_LT(thumbX(), 0);  // the widest view, at the minus end
    EXPECT_LT(zoom.Find("Wider")->Position().x, zoom.Find("Closer")->Position().x);
    Play("press Closer; release; wait 0.2");
    EXPECT_NEAR(camera.orthographicSize, 0.4f, 1e-4f);
    EXPECT_GT(thumbX(), 0);
    Play("press Wider; release; wait 0.2");
    EXPECT_NEAR(camera.orthographicSize, 0.9f, 1e-4f);
}

TEST_F(MyHero, AFingerOnTheLockIsNoPinchAndTheOtherDrawsInEveryFrame) {
    Launch();
    Enter();
    Play("tap CustomButton; wait 2");
    const Camera& camera = *StaticFunction::FindSceneObject("BuildCamera")->Get<Camera>();
    const float viewSize = camera.orthographicSize;
    const int headVoxels = ActiveVoxels(GameDefine::EPartsType::Head);

    Play("finger 1 Lock; press BuildView; drag BuildView 0 -40; drag BuildView 0 -40; wait 0.2; release; lift 1");
    EXPECT_GT(ActiveVoxels(GameDefine::EPartsType::Head), headVoxels + 1);
    EXPECT_FLOAT_EQ(camera.orthographicSize, viewSize);
}

// The back key goes one step out at a time: the palette, then the part editor, then the screen.
TEST_F(MyHero, TheBackKeyLeavesThePaletteFirstThenThePartEditor) {
    Launch();
    Account().equipModelID = Hero().equipModelID = 1;
    Enter();
    const SceneObject* skinButton = World::FindObject("SkinButton");
    ASSERT_TRUE(skinButton);
    const SceneObject& skins = *skinButton;
    Play("tap CustomButton; wait 2; tap ColorsButton; wait 0.5");
    const SceneObject* paletteObject = World::FindObject("Palette");
    ASSERT_TRUE(paletteObject);
    const SceneObject& palette = *paletteObject;
    ASSERT_NEAR(palette.LocalPosition().x, 0, 1);
    Play("key Escape; wait 0.5; expect BuildBackButton");
    EXPECT_LT(palette.LocalPosition().x, -300) << "the palette stays in view";
    EXPECT_FALSE(skins.IsShown()) << "the editor closed with the palette";

    Play("key Escape; wait 1; expect SkinButton");
    EXPECT_EQ(Account().equipModelID, GameDefine::CustomModelID);
    Play("key Escape; until shown DungeonButton");
}

// On the hero screen an aura goes round the hero as in a fight: its hearts, flakes, embers and sparks pass behind his
// figure at the front of their circle, never across his face or body, and are still seen round him. Drawn over him,
// the hearts crossed his mouth and his chest at the front of each round.
TEST_F(MyHero, AnAuraTheHeroWearsGoesRoundHimNeverOverHim) {
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    Launch();
    Enter();
    AHeroActor& hero = HeroActor();
    ExpectEachAuraRoundTheHeroNeverOverHim(hero, [&] { Play("wait 0.2"); });
}

}  // namespace
