#include <gtest/gtest.h>

#include <set>

#include "actors/cast/AGoddessActor.h"
#include "data/LocalPlayer.h"
#include "data/services/EffectManager.h"
#include "engine/core/Enum.h"
#include "engine/core/Text.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/Renderer.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "stages/theater/TheaterManager.h"
#include "tests/play/driver/PlaySteps.h"
#include "tests/ui/lobby/HeroOnScreen.h"
#include "tests/ui/lobby/LobbyWalk.h"
#include "ui/lobby/growth/UIWorldStoryBook.h"
#include "ui/lobby/help/HelpPageManager.h"
#include "voxel/model/DefaultModel.h"

namespace {

/// The lobby as a player sees it once the camera has settled, for an account that has had its first scenes and help
/// pages.
class LobbyLooks : public testing::Test {
protected:
    /// The game started on an account that has had its first scenes and help pages.
    void StartAsASeasonedPlayer() {
        LocalPlayer::Instance().StartRoutine(&LocalPlayer::Cor_InitGame);
        Play("wait 0.5");
        for (const auto seen : {GameDefine::Theater::FirstLobby, GameDefine::Theater::Tutorial})
            LocalPlayer::Account().theater[seen] = true;
        LocalPlayer::Account().isHelpPage.fill(true);
    }

    void Enter(GameDefine::Locale inLocale = GameDefine::Locale::KR) {
        StartAsASeasonedPlayer();
        LocalPlayer::Account().locale = inLocale;
        LocalPlayer::Account().stoneCount = 100;  // for a level bought
        World::LoadScene("World");
        Play("until scene World; wait 4; until shown DungeonButton");
    }

    void Play(std::string_view inCommands) { PlaySteps(driver, inCommands); }

    /// A shown widget's box in screen units, whose origin is the interface's bottom left corner. The name may go on
    /// with a path below it ("GrowthInfo/Plate").
    static Rect PanelOnScreen(std::string_view inName) {
        const size_t slash = inName.find('/');
        const SceneObject* panel = World::FindObject(inName.substr(0, slash));
        if (panel && slash != std::string_view::npos) panel = panel->Find(inName.substr(slash + 1));
        if (!panel || !panel->Get<Widget>()) return {};
        const Rect box = panel->Get<Widget>()->RectIn(*World::FindObject("Screen"));
        return {box.min + ScreenSize / 2.0f, box.max + ScreenSize / 2.0f};
    }

    PlayDriver driver{Application::DataFolder(), 1};
};

/// The middle of the box round the shown meshes below a figure's head, in the world.
Vec3 FaceMiddle(const SceneObject& inHead) {
    Bounds around{Vec3{1e9f}, Vec3{-1e9f}};
    for (const MeshRenderer* renderer : inHead.GetAllInChildren<MeshRenderer>())
        if (renderer->mesh && renderer->Object().IsShown()) {
            const Bounds box = renderer->mesh->bounds.Transformed(renderer->Object().WorldMatrix());
            around.Include(box.min), around.Include(box.max);
        }
    return around.Center();
}

/// Whether a solid thing of the scenery, drawn by the lobby's camera, stands between it and a point, not a hair's
/// breadth before it. What lies below the figures left out is not scenery.
bool IsHiddenByTheScenery(const Vec3& inPoint, std::initializer_list<const SceneObject*> inFigures) {
    const Camera& lens = *World::FindObject("Lens")->Get<Camera>();
    const auto isOfAFigure = [&](const SceneObject* inPart) {
        for (; inPart; inPart = inPart->Parent())
            if (std::ranges::find(inFigures, inPart) != inFigures.end()) return true;
        return false;
    };
    return std::ranges::any_of(World::FindAll<MeshRenderer>(), [&](const MeshRenderer* inRenderer) {
        const SceneObject& thing = inRenderer->Object();
        return inRenderer->mesh && thing.IsShown() && lens.layers.Has(thing.layer) &&
               inRenderer->material.blend == Blend::Opaque && !isOfAFigure(&thing) &&
               inRenderer->mesh->IsBetween(lens.Object().Position(), inPoint, thing.WorldMatrix(), 0.02f);
    });
}

TEST_F(LobbyLooks, EveryScreenFramesTheWholeHeroClearOfItsPanels) {
    Enter();
    const struct {
        const char* screen;
        const char* reach;  // from the screen before it
        std::vector<const char*> panels;
        bool isGoddessFramed = false;  // she floats beside the hero's head, whole
    } screens[] = {
        {"menu", "wait 8", {"DungeonButton", "ModelButton", "BuildUpButton", "OptionButton", "LobbyHelpButton"}},
        {"dungeon",
         "tap DungeonButton; until shown EnterButton; wait 12",
         {"StagePanel", "LoadoutPanel", "GrowthInfo/Plate", "Wallet"},
         true},
        {"weapons",
         "tap WeaponChangeButton; wait 12",
         {"BackButton", "WeaponHelpButton", "EquipInform", "WeaponWell", "CollectionPanel", "DragHint"},
         true},
        {"skills",
         "key Escape; until shown SkillChangeButton; tap SkillChangeButton; wait 12",
         {"SkillSlot1", "SkillSlot2", "SkillSlot3", "DiceWell", "RerollButton", "BackButton", "SkillHelpButton"},
         true},
        {"skill collection",
         "tap CollectionButton; until shown CollectionClose; wait 1",
         {"CollectionWindow", "DiceWell"}},
        {"level-up",
         "tap CollectionClose; key Escape; until shown EnterButton; key Escape; until shown BuildUpButton; "
         "tap BuildUpButton; until shown CraftButton; wait 12",
         {"GrowthPanel", "GrowthInfo/Plate", "StoryBookButton", "CraftButton", "GrowthHelpButton"},
         true},
        {"my hero",
         "tap LobbyButton; until shown ModelButton; tap ModelButton; until shown CustomButton; wait 12",
         {"ListPanel", "CustomButton", "ShareButton", "HideWeaponButton", "PosePlate"},
         true},
        {"part editor",
         "tap CustomButton; wait 12",
         {"Backdrop", "ResetButton", "ApplyButton", "BuildHelpButton"},
         true},
        {"accessories",
         "tap BuildBackButton; wait 1; tap AccessoryTab; until shown AccShopButton; wait 12",
         {"ListPanel", "WornPanel"},
         true},
    };
    const auto isWhole = [](const Rect& inSeen) {
        return inSeen.min.x > 0 && inSeen.min.y > 0 && inSeen.max.x < ScreenSize.x && inSeen.max.y < ScreenSize.y;
    };
    for (const auto& [screen, reach, panels, isGoddessFramed] : screens) {
        Play(reach);
        const Rect hero = HeroOnScreen();
        EXPECT_TRUE(isWhole(hero)) << screen << ": the hero is cut";
        const Rect goddess = FigureOnScreen(GameSceneManager::Instance().goddessActor->Object());
        if (isGoddessFramed) {
            EXPECT_TRUE(isWhole(goddess)) << screen << ": the goddess is cut";
            // Side by side: her middle off to one side of his head, and no more than a sliver of either box in the
            // other, where an open arm meets a tuft of hair.
            const Rect head = HeroHeadOnScreen();
            EXPECT_TRUE(goddess.Center().x < head.min.x || goddess.Center().x > head.max.x)
                << screen << ": the goddess hovers over the hero's head";
            const Vec2 overlap = glm::max(goddess.Intersection(head).Size(), Vec2{0});
            EXPECT_LT(overlap.x * overlap.y, 0.05f * head.Size().x * head.Size().y)
                << screen << ": the goddess covers the hero's head";
            // She hangs in the air, not on the blades of the weapon racks beside the dungeon gate, nor on the flame
            // of one of its wall torches, which burns and glows as high again over the torch.
            for (const char* stand : {"Rack_Blades", "Rack_Arms", "GateTorchLeft", "GateTorchRight"}) {
                const SceneObject* prop = World::FindObject(stand);
                ASSERT_NE(prop, nullptr) << stand;
                const Camera& lens = *World::FindObject("Lens")->Get<Camera>();
                if (lens.WorldToScreen(prop->Position()).z <= 0) continue;  // behind the camera, out of the view
                Rect seen = FigureOnScreen(*prop);
                if (std::string_view(stand).starts_with("GateTorch")) seen.max.y += seen.Size().y;
                EXPECT_TRUE(goddess.Intersection(seen).IsEmpty()) << screen << ": the goddess sits on " << stand;
            }
        }
        for (const char* name : panels) {
            const Rect panel = PanelOnScreen(name);
            ASSERT_FALSE(panel.IsEmpty()) << screen << ": " << name;
            EXPECT_TRUE(hero.Intersection(panel).IsEmpty()) << screen << ": the hero is behind " << name;
            if (isGoddessFramed) {
                EXPECT_TRUE(goddess.Intersection(panel).IsEmpty()) << screen << ": the goddess is behind " << name;
            }
        }
    }
}

// The goddess flies after the hero from one screen's spot to the next as the camera swings over and the screen's
// panels come in: at no frame of her way does she float behind one of them (going into the hero's own screen she once
// hung half behind its Custom button, under its title).
TEST_F(LobbyLooks, TheGoddessFloatsClearOfEachScreensPanelsAllTheWayIn) {
    Enter();
    const struct {
        const char* screen;
        const char* reach;  // from the screen before it, up to the tap that opens it
        std::vector<const char*> panels;
    } screens[] = {
        {"dungeon", "tap DungeonButton", {"StagePanel", "LoadoutPanel", "GrowthInfo/Plate", "Wallet"}},
        {"weapons",
         "tap WeaponChangeButton",
         {"BackButton", "WeaponHelpButton", "EquipInform", "WeaponWell", "CollectionPanel", "DragHint"}},
        {"skills",
         "key Escape; until shown SkillChangeButton; tap SkillChangeButton",
         {"SkillSlot1", "SkillSlot2", "SkillSlot3", "DiceWell", "RerollButton", "BackButton", "SkillHelpButton"}},
        {"level-up",
         "key Escape; until shown EnterButton; key Escape; until shown BuildUpButton; tap BuildUpButton",
         {"GrowthPanel", "GrowthInfo/Plate", "StoryBookButton", "CraftButton", "GrowthHelpButton"}},
        {"my hero",
         "tap LobbyButton; until shown ModelButton; tap ModelButton",
         {"ListPanel", "CustomButton", "ShareButton", "HideWeaponButton", "PosePlate"}},
        {"part editor", "tap CustomButton", {"Backdrop", "ResetButton", "ApplyButton", "BuildHelpButton"}},
        {"accessories", "tap BuildBackButton; wait 1; tap AccessoryTab", {"ListPanel", "WornPanel"}},
    };
    const SceneObject& goddess = GameSceneManager::Instance().goddessActor->Object();
    const Rect onScreen{Vec2{0}, ScreenSize};
    for (const auto& [screen, reach, panels] : screens) {
        Play(reach);
        int frames = 0;
        for (int frame = 1; frame <= 8 * 60; ++frame) {
            Play("wait 0.016");
            const Rect her = FigureOnScreen(goddess).Intersection(onScreen);
            if (her.IsEmpty()) continue;
            ++frames;
            for (const char* name : panels) {
                const size_t slash = std::string_view(name).find('/');
                const SceneObject* panel = World::FindObject(std::string_view(name).substr(0, slash));
                if (!panel || !panel->IsShown()) continue;
                const Vec2 overlap = glm::max(her.Intersection(PanelOnScreen(name)).Size(), Vec2{0});
                EXPECT_EQ(overlap.x * overlap.y, 0) << screen << " at " << frame / 60.0f << " s: the goddess is behind "
                                                    << name << " by " << overlap.x << " x " << overlap.y;
            }
        }
        EXPECT_GT(frames, 60) << screen << ": the goddess is seen for no more than a second";
    }
}

// A balloon held on its string stands up over the hero's shoulder, nearer the camera than the goddess hovers beside his
// head on his own screen: it once hid her face there. She keeps her face clear of it as she does of his head, from
// soon after she comes in and on.
TEST_F(LobbyLooks, TheGoddessKeepsHerFaceClearOfTheBalloonTheHeroHolds) {
    constexpr int Balloon = 4003;
    StartAsASeasonedPlayer();
    ASSERT_EQ(LocalPlayer::TableManager().accData[Balloon]->accType, GameDefine::AccType::Hand);
    LocalPlayer::Account().AddAccCollection(Balloon);
    LocalPlayer::Account().equipAcc[GameDefine::AccType::Hand] = Balloon;
    World::LoadScene("World");
    Play("until scene World; wait 4; until shown DungeonButton");
    const SceneObject* balloon =
        GameSceneManager::Instance().heroActor->defaultModel->WornAcc(GameDefine::AccType::Hand);
    ASSERT_NE(balloon, nullptr);
    const SceneObject& face = *GameSceneManager::Instance().goddessActor->Object().Find("Head");
    Play("tap ModelButton; until shown CustomButton; wait 4");
    float worst = 0, when = 0;  // the most of her face that it covers, and when
    for (int frame = 1; frame <= 8 * 60; ++frame) {
        Play("wait 0.016");
        const Rect her = FigureOnScreen(face), held = FigureOnScreen(*balloon);
        ASSERT_FALSE(her.IsEmpty() || held.IsEmpty());
        const Vec2 overlap = glm::max(her.Intersection(held).Size(), Vec2{0});
        const float covered = overlap.x * overlap.y / (her.Size().x * her.Size().y);
        if (covered > worst) worst = covered, when = 4 + frame / 60.0f;
    }
    EXPECT_LT(worst, 0.05f) << "at " << when << " s the balloon covers " << worst * 100 << " % of her face";
}

// Into the hero's own screen the camera swings low over the court: she once dropped out of the picture from 0.8 s to
// 3.2 s, a speck far across the square where her push clear of the panels had thrown her body, and then came in beside
// him all at once; with a balloon held up over his shoulder she was still out of it for more than a second, and came
// in with a leap of three times her width; kept in it, she still leapt over his head at a frame as she went round
// the balloon; kept in it, she went round the balloon up the picture and behind the shop front, her halo alone over
// its door. She stays in the picture all the way in, whatever he holds or wears on his back, before the court's houses
// and trees, and glides: no more than about two thirds of her width in a frame.
TEST_F(LobbyLooks, TheGoddessStaysInThePictureAllTheWayIntoTheHerosScreen) {
    const struct {
        const char* worn;
        std::vector<int> accs;
    } looks[] = {{"nothing", {}}, {"a balloon", {4003}}, {"wings", {3001}}, {"a balloon and wings", {4003, 3001}}};
    for (const auto& [worn, accs] : looks) {
        StartAsASeasonedPlayer();
        LocalPlayer::Account().equipAcc = {};
        for (const int acc : accs) {
            LocalPlayer::Account().AddAccCollection(acc);
            LocalPlayer::Account().equipAcc[LocalPlayer::TableManager().accData[acc]->accType] = acc;
        }
        World::LoadScene("World");
        Play("until scene World; wait 4; until shown DungeonButton");
        for (const int acc : accs)
            ASSERT_NE(GameSceneManager::Instance().heroActor->defaultModel->WornAcc(
                          LocalPlayer::TableManager().accData[acc]->accType),
                      nullptr)
                << worn;
        const SceneObject& goddess = GameSceneManager::Instance().goddessActor->Object();
        const Rect onScreen{Vec2{0}, ScreenSize};
        Play("tap ModelButton");
        Rect was = FigureOnScreen(goddess);
        int unseen = 0, hidden = 0;
        float firstUnseen = 0, firstHidden = 0, farthest = 0, when = 0;  // seconds, of her width in a frame, seconds
        const SceneObject& face = *goddess.Find("Head");
        for (int frame = 1; frame <= 6 * 60; ++frame) {
            Play("wait 0.016");
            const Rect her = FigureOnScreen(goddess);
            // And her face before the court's houses, trees and stalls, not behind them.
            if (IsHiddenByTheScenery(FaceMiddle(face), {&goddess, &GameSceneManager::Instance().heroActor->Object()}) &&
                !hidden++)
                firstHidden = frame / 60.0f;
            // Most of her figure in the picture: a wing's tip may leave it at a side for a moment.
            const Vec2 seen = glm::max(her.Intersection(onScreen).Size(), Vec2{0});
            if (seen.x * seen.y < 0.5f * her.Size().x * her.Size().y && !unseen++) firstUnseen = frame / 60.0f;
            const float leap = glm::length(her.Center() - was.Center()) / std::max(her.Size().x, was.Size().x);
            if (leap > farthest) farthest = leap, when = frame / 60.0f;
            was = her;
        }
        EXPECT_EQ(unseen, 0) << worn << ": she is out of the picture for " << unseen / 60.0f << " s from "
                             << firstUnseen << " s";
        EXPECT_EQ(hidden, 0) << worn << ": her face is hidden behind the scenery for " << hidden / 60.0f << " s from "
                             << firstHidden << " s";
        EXPECT_LT(farthest, 0.7f) << worn << ": at " << when << " s she leaps " << farthest
                                  << " times her width in a frame";
    }
}

// The dungeon screen's teal lamp lights the gate's whirl, not the goddess who floats before it: in its full light her
// pale face and hair burned to white.
TEST_F(LobbyLooks, TheGoddessKeepsTheColoursOfHerFaceOnTheDungeonScreen) {
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    Enter();
    Play("tap DungeonButton; until shown EnterButton; wait 12");
    // The middle of her head's box: her face, clear of her hair, her halo and her wings.
    const Rect box = FigureOnScreen(*GameSceneManager::Instance().goddessActor->Object().Find("Head"));
    const Rect head{box.min + box.Size() * 0.3f, box.max - box.Size() * 0.3f};
    constexpr Vec2i Size{1280, 720};
    const Vec2 perUnit = Vec2(Size) / ScreenSize;
    Renderer renderer(false);
    const std::vector<Color32> pixels = renderer.Capture(Size, 0);
    int seen = 0, white = 0;
    for (int y = int(head.min.y * perUnit.y); y < int(head.max.y * perUnit.y); ++y)
        for (int x = int(head.min.x * perUnit.x); x < int(head.max.x * perUnit.x); ++x) {
            if (x < 0 || y < 0 || x >= Size.x || y >= Size.y) continue;
            const Color32 pixel = pixels[size_t((Size.y - 1 - y) * Size.x + x)];
            ++seen;
            white += std::min({pixel.r, pixel.g, pixel.b}) >= 250;
        }
    ASSERT_GT(seen, 400) << "her face is out of the picture";
    EXPECT_LT(double(white) / seen, 0.05) << white << " of the " << seen << " pixels of her face are white";
}

TEST_F(LobbyLooks, EveryLabelOfEveryScreenAndHelpPageReadsAtItsFullSizeInBothLanguages) {
    for (const auto locale : {GameDefine::Locale::KR, GameDefine::Locale::EN}) {
        Enter(locale);
        const auto expectFullSize = [](std::string_view inScreen) {
            for (Label* label : World::FindAll<Label>()) {
                if (!label->Object().IsShown() || label->Text().empty()) continue;
                EXPECT_EQ(label->PrintedFontSize(), label->fontSize)
                    << inScreen << ": " << label->PlainText() << " (" << label->Object().Path() << ")";
            }
        };
        for (const auto& [screen, reach] : LobbyWalk()) {
            Play(reach);
            expectFullSize(screen);
            if (std::string_view(screen) != "story book") continue;
            // Each title reads on one line of its button, those below the list's fold too.
            for (Label* title : World::FindAll<Label>()) {
                if (!title->Object().IsShown() || !title->Object().GetInParents<UIWorldStoryBookSlot>()) continue;
                EXPECT_LT(title->PrintedSize().y, 1.5f * title->fontSize) << title->PlainText() << " wraps";
            }
            // Every story, those below the list's fold too.
            for (const TStoryBook* story : LocalPlayer::TableManager().storyBookData.GetAllTable()) {
                World::Find<UIWorldStoryBook>()->OnSelectSlot(*story);
                expectFullSize(story->storyTitle);
            }
        }
        Play("key Escape; wait 1");  // the options window outlives the lobby
        for (int kind = 0; kind < static_cast<int>(GameDefine::HelpPage::Max); ++kind) {
            HelpPageManager::Instance().ShowHelpPage(static_cast<GameDefine::HelpPage>(kind));
            Play("wait 0.5");
            expectFullSize(EnumName(static_cast<GameDefine::HelpPage>(kind)));
            HelpPageManager::Instance().OnClose();
        }
    }
}

// The hero runs to each main screen's spot while the camera glides there: he comes into view, whole and clear of the
// screen's panels, within three seconds, however far the spot lies.
TEST_F(LobbyLooks, TheHeroComesIntoViewSoonAfterEachMainScreenOpens) {
    Enter();
    const struct {
        const char* screen;
        const char* button;
        std::vector<const char*> panels;
    } screens[] = {
        {"dungeon", "DungeonButton", {"StagePanel", "LoadoutPanel", "GrowthInfo/Plate", "Wallet"}},
        {"my hero", "ModelButton", {"ListPanel", "CustomButton", "ShareButton", "HideWeaponButton", "PosePlate"}},
        {"level-up", "BuildUpButton", {"GrowthPanel", "GrowthInfo/Plate", "StoryBookButton", "CraftButton"}},
    };
    for (const auto& [screen, button, panels] : screens) {
        Play(fmt::format("tap {}", button));
        int unseen = 0;  // the last frame in which he was out of view
        for (int frame = 1; frame <= 4 * 60; ++frame) {
            Play("wait 0.016");
            const Rect hero = HeroOnScreen();
            bool isSeen = hero.min.x > 0 && hero.min.y > 0 && hero.max.x < ScreenSize.x && hero.max.y < ScreenSize.y;
            for (const char* name : panels) isSeen = isSeen && hero.Intersection(PanelOnScreen(name)).IsEmpty();
            if (!isSeen) unseen = frame;
        }
        EXPECT_LT(unseen, 4 * 60) << screen << ": the hero is not in view 4 s after it opens";
        EXPECT_LT(unseen / 60.0f, 3.0f) << screen << ": the hero comes into view for good only at " << unseen / 60.0f
                                        << " s";
        Play("wait 3; tap LobbyButton; wait 6; until shown DungeonButton");
    }
}

// The menu comes back at once when a screen closes, while the hero still walks back to his spot: wherever the camera
// shows him on the way, none of its buttons stands over him, and he is back in view for good within 2 s.
TEST_F(LobbyLooks, TheHeroWalksBackToTheMenuNeverBehindItsButtons) {
    Enter();
    const struct {
        const char* screen;
        const char* open;  // from the menu, until the hero stands at the screen's spot
    } screens[] = {
        {"dungeon", "tap DungeonButton; until shown EnterButton; wait 4"},
        {"my hero", "tap ModelButton; until shown CustomButton; wait 4"},
        {"level-up", "tap BuildUpButton; until shown CraftButton; wait 6"},
    };
    const Rect onScreen{Vec2{0}, ScreenSize};
    for (const auto& [screen, open] : screens) {
        Play(open);
        Play("tap LobbyButton");
        int framesSeen = 0, lastUnseen = 0;
        std::string covered;
        for (int frame = 0; frame < 7 * 60; ++frame) {
            Play("wait 0.016");
            const Rect hero = HeroOnScreen().Intersection(onScreen);
            if (hero.IsEmpty()) {
                lastUnseen = frame + 1;
                continue;
            }
            ++framesSeen;
            for (const char* name :
                 {"DungeonButton", "ModelButton", "BuildUpButton", "OptionButton", "LobbyHelpButton"})
                if (covered.empty() && !hero.Intersection(PanelOnScreen(name)).IsEmpty())
                    covered = fmt::format("{} at {:.2f} s", name, (frame + 1) / 60.0f);
        }
        EXPECT_EQ(covered, "") << "back from the " << screen << " screen: the hero walks behind the menu's buttons";
        EXPECT_GT(framesSeen, 60) << screen;
        EXPECT_LT(lastUnseen / 60.0f, 2.0f)
            << "back from the " << screen << " screen: the hero is out of view until " << lastUnseen / 60.0f << " s";
        Play("until shown DungeonButton");
    }
}

// The first talk is held in the dark: the goddess talks as the window's speaker alone, and not also from over the
// castle, where the lobby's own goddess flies in meanwhile, drawn nowhere while her speaker shows. Once they have
// done, the court fades in with her beside the hero.
TEST_F(LobbyLooks, TheFirstTalkIsHeldInTheDarkAndTheCourtFadesInAfterIt) {
    LocalPlayer::Instance().StartRoutine(&LocalPlayer::Cor_InitGame);
    Play("wait 0.5");
    World::LoadScene("World");
    Play("until scene World; until shown 건너뛰기");
    const SceneObject& theater = TheaterManager::Instance().Object();
    const Sprite& cover = *theater.Find("Cover")->Get<Sprite>();
    const Camera& speakers = *theater.Find("SpeakerCamera")->Get<Camera>();
    ASSERT_LT(cover.Object().GetInParents<Canvas>()->depth, speakers.depth) << "the cover hides the speakers";
    const SceneObject& goddessSpeaker = *theater.Find("Speaker2");
    const SceneObject& goddess = GameSceneManager::Instance().goddessActor->Object();
    int lines = 0;
    for (; theater.Find("Balloon")->IsShown() && lines < 10; ++lines) {
        Play("until shown NextButton");
        EXPECT_TRUE(goddessSpeaker.IsShown());
        EXPECT_TRUE(FigureOnScreen(goddess).IsEmpty())
            << "line " << lines + 1 << ": the lobby's goddess is drawn as well as her speaker";
        Play("tap NextButton; wait 0.2");
    }
    EXPECT_EQ(lines, 6);
    Play("wait 0.3");
    EXPECT_FALSE(goddessSpeaker.IsShown());
    EXPECT_TRUE(cover.Object().IsShown());
    EXPECT_LT(cover.Alpha(), 1) << "the court fades in";
    Play("until gone 건너뛰기; wait 0.5");
    EXPECT_FALSE(cover.Object().IsShown());
    const Rect seen = FigureOnScreen(goddess);
    EXPECT_TRUE(seen.min.x > 0 && seen.min.y > 0 && seen.max.x < ScreenSize.x && seen.max.y < ScreenSize.y)
        << "the lobby's goddess is whole in view once the talk is done";
}

// The menu comes back once the hero has risen, while the goddess still talks to him: every line from then on has it
// under the shade, deep enough that its bright buttons sink beside the speakers, who draw over both. The goddess
// talks from the window alone: the court's own figure of her, which floats behind the speakers, is not drawn while
// her speaker shows, and is back whole beside the hero once the talk is done.
TEST_F(LobbyLooks, TheMenuSinksUnderTheShadeOfTheRevivalTalk) {
    StartAsASeasonedPlayer();
    LocalPlayer::GamePlayInfo().isRevive = true;
    World::LoadScene("World");
    Play("until scene World; until shown 건너뛰기");
    const SceneObject& theater = TheaterManager::Instance().Object();
    ASSERT_TRUE(theater.Find("Dim") && World::FindObject("Menu"));
    const Sprite& dim = *theater.Find("Dim")->Get<Sprite>();
    const Camera& speakers = *theater.Find("SpeakerCamera")->Get<Camera>();
    const SceneObject& menu = *World::FindObject("Menu")->Find("LobbyRoot");
    const SceneObject& goddessSpeaker = *theater.Find("Speaker2");
    const SceneObject& goddess = GameSceneManager::Instance().goddessActor->Object();
    const int shade = dim.Object().GetInParents<Canvas>()->depth;
    int linesWithMenu = 0, linesWithHer = 0;
    for (int lines = 0; theater.Find("Balloon")->IsShown() && lines < 10; ++lines) {
        Play("until shown NextButton; wait 0.5");
        if (goddessSpeaker.IsShown()) {
            ++linesWithHer;
            EXPECT_TRUE(FigureOnScreen(goddess).IsEmpty())
                << "line " << lines + 1 << ": the court's goddess is drawn behind her speaker";
        }
        if (menu.IsShown()) {
            ++linesWithMenu;
            EXPECT_LT(menu.GetInParents<Canvas>()->depth, shade) << "line " << lines + 1 << ": the menu over the shade";
            EXPECT_LT(shade, speakers.depth) << "the shade over the speakers";
            EXPECT_TRUE(dim.Object().IsShown());
            EXPECT_GE(dim.color.a, 0.8f) << "line " << lines + 1 << ": the menu shows bright beside the talk";
        }
        Play("tap NextButton; wait 0.2");
    }
    EXPECT_GT(linesWithMenu, 0) << "the menu never came back during the talk";
    EXPECT_GT(linesWithHer, 0) << "the goddess never spoke from the window";
    Play("until gone 건너뛰기; until shown DungeonButton; wait 0.5");
    const Rect seen = FigureOnScreen(goddess);
    EXPECT_TRUE(seen.min.x > 0 && seen.min.y > 0 && seen.max.x < ScreenSize.x && seen.max.y < ScreenSize.y)
        << "the court's goddess is not back whole once the talk is done";
}

TEST_F(LobbyLooks, TheHelpPagesCallTheGrowthScreensPlacesByTheNamesOnItsButtons) {
    for (const auto locale : {GameDefine::Locale::KR, GameDefine::Locale::EN}) {
        Enter(locale);
        Play("tap BuildUpButton; until shown CraftButton; wait 1");
        const auto buttonName = [](std::string_view inButton) {
            const Label* name = World::FindObject(inButton)->GetInChildren<Label>();
            return name ? name->PlainText() : std::string{};
        };
        const std::string places[] = {buttonName("StoryBookButton"), buttonName("CraftButton")};
        for (const auto page : {GameDefine::HelpPage::Lobby, GameDefine::HelpPage::HeroGrowth}) {
            HelpPageManager::Instance().ShowHelpPage(page);
            Play("wait 0.5");
            std::string said;
            for (const Label* line : World::FindObject("HelpRoot")->GetAllInChildren<Label>())
                said += line->PlainText() + "\n";
            for (const std::string& place : places) {
                ASSERT_FALSE(place.empty());
                EXPECT_NE(said.find(place), std::string::npos) << EnumName(page) << " never says " << place;
            }
            HelpPageManager::Instance().OnClose();
        }
    }
}

TEST_F(LobbyLooks, TheTitlesCastStandsWholeAndClearOfItsButtonsAndName) {
    StartAsASeasonedPlayer();
    World::LoadScene("Title");
    Play("until scene Title; wait 2; until shown START");
    const Camera& lens = *World::FindObject("Camera")->Get<Camera>();
    for (const char* figure : {"Knight", "Lumi", "Pedlar", "Skeleton", "Wolf"}) {
        const SceneObject* cast = World::FindObject(figure);
        ASSERT_NE(cast, nullptr) << figure;
        const Rect seen = MeshesOnScreen(lens, *cast);
        EXPECT_TRUE(seen.min.x > 0 && seen.min.y > 0 && seen.max.x < ScreenSize.x && seen.max.y < ScreenSize.y)
            << figure << " is cut";
        for (const char* name : {"StartButton", "ResetButton", "Version", "GameLogo"})
            EXPECT_TRUE(seen.Intersection(PanelOnScreen(name)).IsEmpty()) << figure << " is behind " << name;
    }
}

// A pose's burst of sparkles or dust starts clear of the hero's head: the cheer's confetti once burst out of his eyes
// at the top of his second jump.
TEST_F(LobbyLooks, NoPoseBurstsOutOfTheHerosHead) {
    Enter();
    Play("tap ModelButton; until shown CustomButton; wait 3");
    const SceneObject& head = *GameSceneManager::Instance().heroActor->Object().Find("Head");
    int bursts = 0;
    for (int pose = 1; pose <= 8; ++pose) {
        std::set<const EffectChecker*> seen;
        for (const auto& effect : EffectManager::Instance().ActiveEffects()) seen.insert(effect.Get());
        Play("tap " + std::to_string(pose));
        for (int frame = 0; frame < 60; ++frame) {
            Play("wait 0.05");
            for (const auto& effect : EffectManager::Instance().ActiveEffects()) {
                if (!effect || !seen.insert(effect.Get()).second) continue;
                ++bursts;
                // His head and hair as they stand now, and a hand's breadth round them.
                Bounds around{Vec3{1e9f}, Vec3{-1e9f}};
                for (const MeshRenderer* part : head.GetAllInChildren<MeshRenderer>()) {
                    if (!part->mesh || !part->Object().IsShown()) continue;
                    const Bounds box = part->mesh->bounds.Transformed(part->Object().WorldMatrix());
                    around.Include(box.min), around.Include(box.max);
                }
                around.min -= 0.3f, around.max += 0.3f;
                const Vec3 at = effect->Object().Position();
                EXPECT_FALSE(glm::all(glm::greaterThan(at, around.min)) && glm::all(glm::lessThan(at, around.max)))
                    << "pose " << pose << ": " << effect->EffectName() << " bursts at " << at.y << ", his head spans "
                    << around.min.y << " to " << around.max.y;
            }
        }
    }
    EXPECT_GE(bursts, 3) << "the cheer's confetti, the flex's glint and the sleep's dust";
}

// The hero's face stays turned to the my-hero camera through every pose but for a moment: the sleep once laid him on
// his back with his face to the sky for two seconds, and the bow showed the top of his hair for 0.9 s of its 1.75.
TEST_F(LobbyLooks, EveryPoseKeepsTheHerosFaceToTheCamera) {
    Enter();
    Play("tap ModelButton; until shown CustomButton; wait 3");
    const SceneObject& head = *GameSceneManager::Instance().heroActor->Object().Find("Head");
    const SceneObject& lens = *World::FindObject("Lens");
    const auto toLens = [&] { return glm::normalize(lens.Position() - head.Position()); };
    // The way his face looks, in the head's own frame, taken as he stands idle facing the camera.
    const Vec3 face = glm::inverse(head.Rotation()) * toLens();
    constexpr float Step = 0.05f;
    for (int pose = 1; pose <= 8; ++pose) {
        Play("tap " + std::to_string(pose));
        float away = 0, longest = 0, worst = 0;  // seconds, seconds, degrees
        for (int frame = 0; frame < 100; ++frame) {
            Play("wait 0.05");
            const float turned =
                glm::degrees(std::acos(std::clamp(glm::dot(head.Rotation() * face, toLens()), -1.0f, 1.0f)));
            worst = std::max(worst, turned);
            away = turned > 60 ? away + Step : 0;
            longest = std::max(longest, away);
        }
        // A twirl and a flip turn it away for a moment.
        EXPECT_LE(longest, 0.6f) << "pose " << pose << " turns the hero's face up to " << worst
                                 << " degrees from the camera, more than 60 for " << longest << " s";
    }
}

// The goddess flies after the hero as he runs back from each main screen to the menu's spot, beside his head in the
// picture and never over it: back from the dungeon she once stood on top of his hair.
TEST_F(LobbyLooks, TheGoddessNeverCoversTheHerosHeadOnTheWayBackToTheMenu) {
    Enter();
    const struct {
        const char* screen;
        const char* open;  // from the menu, until the hero stands at the screen's spot and she hovers by him
    } screens[] = {
        {"dungeon", "tap DungeonButton; until shown EnterButton; wait 8"},
        {"my hero", "tap ModelButton; until shown CustomButton; wait 8"},
        {"level-up", "tap BuildUpButton; until shown CraftButton; wait 8"},
    };
    const SceneObject& goddess = GameSceneManager::Instance().goddessActor->Object();
    const Rect onScreen{Vec2{0}, ScreenSize};
    for (const auto& [screen, open] : screens) {
        Play(open);
        Play("tap LobbyButton");
        float worst = 0, when = 0;  // the most of his head in view that she covers, and when
        for (int frame = 1; frame <= 8 * 60; ++frame) {
            Play("wait 0.016");
            const Rect head = HeroHeadOnScreen().Intersection(onScreen);
            const Rect her = FigureOnScreen(goddess).Intersection(onScreen);
            if (head.IsEmpty() || her.IsEmpty()) continue;
            const Vec2 overlap = glm::max(her.Intersection(head).Size(), Vec2{0});
            const float covered = overlap.x * overlap.y / (head.Size().x * head.Size().y);
            if (covered > worst) worst = covered, when = frame / 60.0f;
        }
        // No more than a sliver, where an open arm meets a tuft of hair.
        EXPECT_LT(worst, 0.1f) << "back from the " << screen << " screen: at " << when << " s her box covers "
                               << worst * 100 << " % of his head's";
        Play("until shown DungeonButton");
    }
}

}  // namespace
