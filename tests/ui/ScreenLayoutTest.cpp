#include <gtest/gtest.h>

#include <iostream>
#include <limits>
#include <map>
#include <random>
#include <set>

#include "actors/AHeroActor.h"
#include "actors/AMonsterActor.h"
#include "actors/body/MovementBase.h"
#include "actors/cast/ADialogActor.h"
#include "actors/cast/AGoddessActor.h"
#include "data/LocalPlayer.h"
#include "data/dialog/UIDialog.h"
#include "data/helpers/DropFunctions.h"
#include "data/services/LocaleManager.h"
#include "data/tables/TConversation.h"
#include "data/widgets/UICustomButton.h"
#include "engine/Engine.h"
#include "engine/core/Enum.h"
#include "engine/core/Text.h"
#include "engine/navigation/NavAgent.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/Renderer.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tween.h"
#include "engine/widgets/paint/TextLayout.h"
#include "stages/GameSceneManager.h"
#include "stages/StageTools.h"
#include "stages/objects/InGameBuffStone.h"
#include "stages/objects/InGameMerchant.h"
#include "stages/objects/InGameMindStone.h"
#include "stages/theater/BubblePool.h"
#include "stages/theater/TheaterManager.h"
#include "stages/theater/UISimpleConversation.h"
#include "stages/tutorial/GameSceneTutoManager.h"
#include "tests/FreshWorld.h"
#include "tests/play/driver/PlaySteps.h"
#include "tests/ui/ScreenLayout.h"
#include "tests/ui/lobby/LobbyWalk.h"
#include "ui/common/WidgetChores.h"
#include "ui/common/cards/UIWeaponInform.h"
#include "ui/ingame/RunningStage.h"
#include "ui/ingame/UIInGameAllyHud.h"
#include "ui/ingame/UIInGameManager.h"
#include "ui/ingame/bars/UIActorHpHud.h"
#include "ui/ingame/bars/UIInGameBossMeterHud.h"
#include "ui/ingame/floating/UIDamageHud.h"
#include "ui/ingame/floating/UIHealHud.h"
#include "ui/ingame/floating/UIInGameBuffInstancePool.h"
#include "ui/ingame/floating/UIInGameStateHudPool.h"
#include "ui/ingame/map/UIInGameMapHud.h"
#include "ui/ingame/notices/UIInGameItemGetPool.h"
#include "ui/ingame/notices/UIInGameStageName.h"
#include "ui/ingame/passive/UIHeroPassiveManager.h"
#include "ui/ingame/result/UIIngameResult.h"
#include "ui/lobby/help/HelpPageManager.h"
#include "ui/lobby/shop/UIWorldShop.h"

namespace {

/// Every screen, window and battle panel, walked through by touches as a player would, in both languages.
class ScreenLayout : public testing::Test {
protected:
    void Launch(GameDefine::Locale inLocale) {
        LocalPlayer::Instance().StartRoutine(&LocalPlayer::Cor_InitGame);
        Play("wait 0.5");
        LocalPlayer::Account().locale = inLocale;
    }

    void Play(std::string_view inCommands) { PlaySteps(driver, inCommands); }
    /// A new account that has had its first scenes and help pages and holds that many gems, at the lobby's menu.
    void OpenTheLobby(GameDefine::Locale inLocale, int inStones) {
        Launch(inLocale);
        for (const auto seen : {GameDefine::Theater::FirstLobby, GameDefine::Theater::Tutorial})
            LocalPlayer::Account().theater[seen] = true;
        LocalPlayer::Account().isHelpPage.fill(true);
        LocalPlayer::Account().stoneCount = inStones;
        World::LoadScene("World");
        Play("until scene World; wait 4; until shown DungeonButton");
    }
    /// A new account in the crypt's first stage, its buff stone's talk already heard, so that none opens over the
    /// fight.
    void EnterTheCrypt(GameDefine::Locale inLocale);
    /// A run entered at a boss's stage row, fought until his meter shows and then as the commands say: his arena's
    /// scene.
    std::string FightInArena(int inStageID, std::string_view inThen = {});
    static UIInGameManager& Hub() { return UIInGameManager::Instance(); }
    /// The hero up a level, so that the passives are on offer at the left of the screen.
    static void OfferThePassives() {
        LocalPlayer::Run().heroLevel = 2;
        LocalPlayer::Run().UpdateSkillPoint();
        Hub().AddExp(1, true);
    }
    static bool IsShown(std::string_view inName) {
        const SceneObject* object = World::FindObject(inName);
        return object && object->IsShown();
    }

    /// Where a shown widget lies on its canvas.
    static Rect BoxOf(std::string_view inName, std::string_view inChild = {}) {
        const SceneObject* object = World::FindObject(inName);
        if (object && !inChild.empty()) object = object->Find(inChild);
        const Widget* widget = object ? object->Get<Widget>() : nullptr;
        const Canvas* canvas = object ? object->GetInParents<Canvas>() : nullptr;
        if (!widget || !canvas) {
            ADD_FAILURE() << inName << " " << inChild << " is not shown";
            return {};
        }
        return canvas->RectOf(*widget);
    }

    /// The stage's boss while he lives.
    static AMonsterActor* LiveBoss() {
        for (AMonsterActor* monster : World::FindAll<AMonsterActor>())
            if (monster->actorType == GameDefine::EActorType::Boss && !monster->IsDie()) return monster;
        return nullptr;
    }

    /// Back to the lobby from wherever a fight has left the hero: standing, in a conversation, or fallen.
    void LeaveStage() {
        if (IsShown("SkipButton")) Play("tap Window/SkipButton; until gone Window/SkipButton; wait 0.5");
        if (!IsShown("FailLobbyButton"))
            Play(
                "tap PauseButton; until shown GiveUpButton; tap GiveUpButton; until shown OkButton; tap OkButton; "
                "until shown FailLobbyButton; wait 0.5");
        Play("tap FailLobbyButton; until scene World; wait 1");
    }

    /// Walks the screens in turn: each is reached from the one before it, then looked at.
    void Walk(GameDefine::Locale inLocale, std::initializer_list<std::pair<const char*, const char*>> inScreens) {
        for (const auto& [screen, reach] : inScreens) {
            Play(reach);
            if (std::getenv("LAYOUT_SHOTS")) {
                std::string file = screen;
                std::replace_if(
                    file.begin(), file.end(), [](char c) { return !std::isalnum(c); }, '_');
                Play(fmt::format("shot {}_{}", inLocale == GameDefine::Locale::KR ? "kr" : "en", file));
            }
            for (const std::string& fault : ScreenLayoutFaults())
                ADD_FAILURE() << (inLocale == GameDefine::Locale::KR ? "KR " : "EN ") << screen << ": " << fault;
        }
    }

    /// Plays the commands and looks at every fourth frame as they play: each fault that two looks in a row find is
    /// told once, with the frame (a picture of it with LAYOUT_SHOTS), and each target must have been shown at some
    /// frame. A fault seen only once lasted less than a tenth of a second: a window's first frame, before its parts
    /// have come in.
    void Watch(GameDefine::Locale inLocale, const char* inWhat, std::string_view inCommands,
               std::initializer_list<const char*> inSeen) {
        Watch(
            inLocale, inWhat, [&] { Play(inCommands); }, inSeen);
    }
    void Watch(GameDefine::Locale inLocale, const char* inWhat, const std::function<void()>& inPlay,
               std::initializer_list<const char*> inSeen) {
        const std::string tag = fmt::format("{} {}", inLocale == GameDefine::Locale::KR ? "KR" : "EN", inWhat);
        std::set<std::string> told, seen, before;
        int frame = 0;
        driver.afterFrame = [&] {
            for (Canvas* canvas : Canvas::FrontToBack())
                for (const Canvas::Entry& entry : canvas->ShownWidgets())
                    if (entry.widget->Object().IsShown()) seen.insert(entry.widget->Object().name);
            if (++frame % 4) return;
            std::set<std::string> now;
            for (const std::string& fault : ScreenLayoutFaults()) {
                std::string kind = fault;  // the same fault with other numbers in it
                std::erase_if(kind, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
                now.insert(kind);
                if (!before.contains(kind) || !told.insert(kind).second) continue;
                ADD_FAILURE() << tag << " at frame " << frame << ": " << fault;
                if (const char* folder = std::getenv("LAYOUT_SHOTS"); folder && told.size() <= 12)
                    Window::SavePicture(fmt::format("{}/fault_{}_{}.png", folder, tag, frame));
            }
            before = std::move(now);
        };
        inPlay();
        driver.afterFrame = nullptr;
        for (const char* target : inSeen) EXPECT_TRUE(seen.contains(target)) << tag << ": " << target << " never shown";
    }

    /// Looks at every frame as it plays, besides what looks on already, for words piled in the fight: each kind of
    /// fault that two frames in a row show is told once, with the frame (a picture of it with LAYOUT_SHOTS); `inEach`
    /// is asked after each look. One frame's is a word's first, placed before what it keeps clear of has moved in
    /// that frame. The frames at which any was found. `inKinds`: the faults looked at, where not all.
    int WatchWords(GameDefine::Locale inLocale, const char* inWhere, const std::function<void()>& inPlay,
                   const std::function<void()>& inEach = {},
                   const std::function<bool(const std::string&)>& inKinds = {}) {
        const char* tag = inLocale == GameDefine::Locale::KR ? "KR" : "EN";
        const std::function<void()> watching = driver.afterFrame;
        std::set<std::string> told, before;
        int frame = 0, faulty = 0;
        driver.afterFrame = [&] {
            if (watching) watching();
            ++frame;
            std::set<std::string> now;
            bool isFaulty = false;
            for (const std::string& fault : WordsInTheFightFaults()) {
                if (inKinds && !inKinds(fault)) continue;
                std::string kind = fault;
                std::erase_if(kind, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
                now.insert(kind);
                if (!before.contains(kind)) continue;
                isFaulty = true;
                if (!told.insert(kind).second) continue;
                ADD_FAILURE() << tag << " " << inWhere << " at " << frame << ": " << fault;
                if (const char* folder = std::getenv("LAYOUT_SHOTS"); folder && told.size() <= 12)
                    Window::SavePicture(fmt::format("{}/words_{}_{}_{}.png", folder, tag, inWhere, frame));
            }
            faulty += isFaulty;
            before = std::move(now);
            if (inEach) inEach();
        };
        inPlay();
        driver.afterFrame = watching;
        if (faulty) std::cout << tag << " " << inWhere << ": faults at " << faulty << " of " << frame << " frames\n";
        return faulty;
    }

    /// Watches the words as the commands play (`WatchWords`) among a pack of foes: two foes' bars are shown together
    /// in many frames.
    void WatchAPack(GameDefine::Locale inLocale, const char* inWhere, std::string_view inCommands,
                    const std::function<bool(const std::string&)>& inKinds) {
        int crowded = 0;
        WatchWords(
            inLocale, inWhere, [&] { Play(inCommands); },
            [&] {
                int bars = 0;
                for (const UIActorHpHud* bar : World::FindAll<UIActorHpHud>()) bars += bar->Object().IsShown();
                crowded += bars >= 2;
            },
            inKinds);
        EXPECT_GT(crowded, 100) << inWhere << ": two foes' bars are shown together";
    }

    /// An object of the clear window, by its path there, and its box on the screen.
    static std::pair<Widget*, Rect> OnScreen(const char* inPath) {
        SceneObject* found = Hub().resultWindow->Object().Find(fmt::format("SuccessResult/{}", inPath));
        Widget* widget = found && found->IsShown() ? found->Get<Widget>() : nullptr;
        return {widget, widget ? found->GetInParents<Canvas>()->RectOf(*widget) : Rect{}};
    }

    /// The list's first cards stand whole in its view, none cut at its edge.
    static void ExpectWholeCards(GameDefine::Locale inLocale, const char* inView, const char* inGrid, int inCards) {
        const auto [view, viewBox] = OnScreen(inView);
        const SceneObject* grid = Hub().resultWindow->Object().Find(fmt::format("SuccessResult/{}", inGrid));
        ASSERT_TRUE(view && grid) << inView;
        int whole = 0;
        for (const SceneObject* card : grid->Children()) {
            const Widget* tile = card->IsActive() ? card->Get<Widget>() : nullptr;
            if (!tile) continue;
            const Rect box = card->GetInParents<Canvas>()->RectOf(*tile);
            const Rect seen = box.Intersection(viewBox);
            const bool isSeen = !seen.IsEmpty();
            EXPECT_TRUE(!isSeen || glm::all(glm::lessThan(box.Size() - seen.Size(), Vec2(0.5f))))
                << (inLocale == GameDefine::Locale::KR ? "KR " : "EN ") << inGrid << "/" << card->name
                << " is cut at the edge of " << inView;
            whole += isSeen;
        }
        EXPECT_EQ(whole, inCards) << inView;
    }

    /// The arrows beside a list's ends show where more of its cards wait.
    static void ExpectMarks(GameDefine::Locale inLocale, const char* inList, bool inLeft, bool inRight) {
        const char* tag = inLocale == GameDefine::Locale::KR ? "KR " : "EN ";
        for (const auto& [side, expected] : {std::pair{"Left", inLeft}, std::pair{"Right", inRight}}) {
            const std::string mark = fmt::format("{}More{}", inList, side);
            const auto [widget, box] = OnScreen(mark.c_str());
            EXPECT_EQ(widget != nullptr, expected) << tag << mark << (expected ? " is not shown" : " is shown");
        }
    }

    /// In the pause window's list of skills, the slot number under each equipped skill leaves every icon whole:
    /// its own and the one under it.
    static void ExpectSlotNumbersUnderTheIcons(GameDefine::Locale inLocale) {
        const char* tag = inLocale == GameDefine::Locale::KR ? "KR " : "EN ";
        const SceneObject* grid = World::FindObject("SkillWell");
        grid = grid ? grid->Find("SkillView/SkillGrid") : nullptr;
        ASSERT_TRUE(grid) << tag << "the pause window's skill list";
        std::vector<Rect> icons;
        std::vector<std::pair<std::string, Rect>> numbers;
        for (const SceneObject* tile : grid->Children()) {
            if (!tile->IsShown()) continue;
            icons.push_back(tile->GetInParents<Canvas>()->RectOf(*tile->Get<Widget>()));
            SceneObject* number = const_cast<SceneObject*>(tile)->Find("SlotIndex");
            Label* label = number && number->IsShown() ? number->Get<Label>() : nullptr;
            if (label && !Text::Trim(label->PlainText()).empty())
                numbers.emplace_back(tile->name + " \"" + label->PlainText() + "\"", TextOnCanvas(*label));
        }
        EXPECT_GE(numbers.size(), 1u) << tag << "no equipped skill is numbered";
        for (const auto& [name, box] : numbers)
            for (const Rect& icon : icons) {
                const Vec2 overlap = box.Intersection(icon).Size();
                EXPECT_FALSE(overlap.x > 0.5f && overlap.y > 0.5f) << tag << name << " is drawn over an icon";
            }
    }

    /// What the emotion icons over a conversation's speakers have been seen to do.
    struct EmotionsSeen {
        int icons = 0;
        float room = std::numeric_limits<float>::max();  // the least, in screen points, from any speaker
        std::vector<std::string> crossed;                // the boxes that an icon has been drawn over
    };

    /// Looks at the emotion icons shown now: how near each comes to the speakers, the goddess's halo and all, and
    /// whether it lies over any of the named boxes.
    static void LookAtEmotions(EmotionsSeen& ioSeen, std::initializer_list<std::pair<const char*, Rect>> inBoxes = {}) {
        const SceneObject* pool = World::FindObject("Emotions");
        if (!pool) return;
        for (const SceneObject* slot : pool->Children()) {
            const SceneObject* pop = slot->IsShown() ? slot->Find("Pop") : nullptr;
            if (!pop || !pop->IsShown() || !pop->Get<Widget>()) continue;
            const Rect icon = pop->GetInParents<Canvas>()->RectOf(*pop->Get<Widget>());
            ++ioSeen.icons;
            ioSeen.room = std::min(ioSeen.room, SpeakersClearance(icon));
            for (const auto& [name, box] : inBoxes)
                if (!icon.Intersection(box).IsEmpty() &&
                    std::ranges::find(ioSeen.crossed, name) == ioSeen.crossed.end())
                    ioSeen.crossed.emplace_back(name);
        }
    }

    /// Stands in the middle of the screen's width.
    static void ExpectCentred(GameDefine::Locale inLocale, const char* inName) {
        const auto [widget, box] = OnScreen(inName);
        ASSERT_TRUE(widget) << inName;
        EXPECT_NEAR(box.Center().x, 0, 1) << (inLocale == GameDefine::Locale::KR ? "KR " : "EN ") << inName;
    }

    /// A fresh game on that seed, as a launch of its own would have, whatever was played before it in the process.
    void StartTheFight(uint64_t inSeed) {
        Engine::Reset();
        StartAfresh(inSeed);
        driver.Reseed(inSeed);
    }

    PlayDriver driver{std::getenv("LAYOUT_SHOTS") ? std::getenv("LAYOUT_SHOTS") : Application::DataFolder(), 1};
};

const GameDefine::Locale Locales[] = {GameDefine::Locale::KR, GameDefine::Locale::EN};

/// What sets the goddess at the hero's height where her head's point, as it stands over her now, lies under a point of
/// the main camera's picture (from its corner), as where he walks down the picture away from her. Her body, gliding
/// aside of what it keeps clear of, still moves within her.
std::function<void(Vec2)> HangerOf(AGoddessActor& ioGoddess) {
    const Vec3 overHer = ioGoddess.hudTransform->Position() - ioGoddess.Object().Position();
    return [&ioGoddess, overHer](Vec2 inPoint) {
        const Ray ray = Camera::Main()->ScreenRay(inPoint);
        const float height = StageHero().Position().y + overHer.y;
        ioGoddess.Object().SetPosition(ray.origin + ray.direction * ((height - ray.origin.y) / ray.direction.y) -
                                       overHer);
    };
}

/// A word or speech bubble over the battle screen's panels, two foes' bars and names crossing, or a foe's bar across
/// the hero from its foe.
bool IsAboutRoom(const std::string& inFault) {
    const size_t bar = inFault.find("HpHudSlot");
    return inFault.find(" lies over UIInGameManager") != std::string::npos ||
           inFault.find(" stands across the hero") != std::string::npos ||
           (bar != std::string::npos && inFault.rfind("HpHudSlot") != bar);
}

/// Besides those: what anyone says crossing another word or his own numbers, or a foe's bar and name crossing
/// another's number.
bool IsAboutReading(const std::string& inFault) {
    const auto has = [&](const char* inPart) { return inFault.find(inPart) != std::string::npos; };
    return IsAboutRoom(inFault) || (has(" crosses ") && (has("Bubble/") || (has("HpHudSlot") && has("DamageHud"))));
}

// The merchant's stock is rolled anew in every stage: whatever it offers, its name keeps its size on the shelf, a long
// one taking two lines.
TEST_F(ScreenLayout, EveryNameTheMerchantCanOfferFitsItsShelfInBothLanguages) {
    for (const auto locale : Locales) {
        Launch(locale);
        const TableManager& tables = LocalPlayer::TableManager();
        std::vector<int> names;
        for (const TItem* row : tables.itemData.GetAllTable()) names.push_back(row->itemName);
        for (const TWeapon* row : tables.weaponData.GetAllTable()) names.push_back(row->weaponName);
        for (const TSkill* row : tables.inGameRandomSkill) names.push_back(row->skillName);
        for (const TRelic* row : tables.relicData.GetAllTable()) names.push_back(row->itemName);
        for (const TWeaponCube* row : tables.weaponCube.GetAllTable()) names.push_back(row->cubeName);
        Label& shelf = *ObjectTemplate::Load("UIPrefab/InGame/ShopItem")->Instantiate().Find("Name")->Get<Label>();
        for (const int name : names) {
            shelf.SetText(LocalPlayer::LocaleManager().GetLocaleString(name));
            EXPECT_EQ(shelf.PrintedFontSize(), shelf.fontSize) << shelf.Text();
        }
    }
}

// A talk's line wraps in the talk box without leaving the last word of a sentence alone under it: the story's lines
// are each laid out in the box in both languages, and a line that the box wraps ends on two words at least, or on one
// as long as a fifth of the box.
TEST_F(ScreenLayout, NoTalkLineLeavesAShortWordAloneOnItsLastLineInBothLanguages) {
    Launch(GameDefine::Locale::KR);
    SceneObject& theater = ObjectTemplate::Load("UIPrefab/Theater")->Instantiate();
    Label* box = nullptr;
    for (Label* label : theater.GetAllInChildren<Label>(true))
        if (label->Object().name == "Line") box = label;
    ASSERT_TRUE(box);
    const TextLayout::Limits limits{box->size, box->fontSize, box->lineSpacing, box->wrap};
    for (const GameDefine::Locale locale : Locales) {
        LocalPlayer::Account().locale = locale;
        for (const TConversation* row : LocalPlayer::TableManager().conversationData.GetAllTable())
            for (const std::string& said : {row->conversation_1, row->conversation_2}) {
                if (said.empty()) continue;
                TextLayout laid(LocalPlayer::LocaleManager().TranslateText(said));
                laid.Fit(limits);
                const TextLayout::Line& last = laid.lines.back();
                if (laid.lines.size() < 2 || laid.letters[last.first - 1].code != ' ') continue;  // unwrapped
                const bool isOneWord =
                    std::none_of(laid.letters.begin() + long(last.first), laid.letters.begin() + long(last.end),
                                 [](const TextLayout::Letter& inLetter) { return inLetter.code == ' '; });
                EXPECT_FALSE(isOneWord && last.width * float(laid.fontSize) < limits.box.x / 5)
                    << (locale == GameDefine::Locale::KR ? "KR " : "EN ") << row->id << ": " << laid.lines.size()
                    << " lines, " << TextLayout::WithoutMarkup(LocalPlayer::LocaleManager().TranslateText(said));
            }
    }
}

// The weapon card stands in the pause window, the lobby's weapon view and the merchant's; a walk shows only a few
// weapons in it, so every weapon's texts are put in it here.
TEST_F(ScreenLayout, EveryWeaponsNameAndStoryFitTheWeaponCardInBothLanguages) {
    Launch(GameDefine::Locale::KR);
    SceneObject& card = ObjectTemplate::Load("UIPrefab/UIWeaponInform")->Instantiate();
    for (const GameDefine::Locale locale : Locales) {
        LocalPlayer::Account().locale = locale;
        for (const auto& weapon : LocalPlayer::TableManager().weaponData.GetAllTable()) {
            card.Get<UIWeaponInform>()->SetWeaponInform(weapon->id);
            for (const char* part : {"WeaponName", "WeaponDesc"}) {
                Label& label = *card.Find(part)->Get<Label>();
                EXPECT_EQ(label.PrintedFontSize(), label.fontSize) << (locale == GameDefine::Locale::KR ? "KR " : "EN ")
                                                                   << weapon->id << " " << part << ": " << label.Text();
            }
        }
    }
}

// The relic button lists the run's relics while a finger holds it, over the stage: the list, as long as a run can make
// it, leaves the hero's bars and wallet, the small map and every button of the controls in sight. A run finds its
// relics in chests (three in each of a dungeon's three stages at most) and buys one of each stage's merchant: twelve,
// here those whose lines are the longest in the player's language.
TEST_F(ScreenLayout, TheRelicListHeldDownLeavesTheBarsTheMapAndTheButtonsInSight) {
    constexpr size_t MostRelicsOfARun = 12;
    for (const auto locale : Locales) {
        Launch(locale);
        LocalPlayer::GamePlayInfo().loadStageID = 1000;
        LocalPlayer::Run().DungeonStart();
        World::LoadScene("Dungeon_Crypt");
        Play("until scene Dungeon_Crypt; wait 4");
        std::vector<const TRelic*> rows = LocalPlayer::TableManager().relicData.GetAllTable();
        const auto length = [](const TRelic* row) {
            return LocaleText(row->itemName).size() + TranslatedText(row->itemDesc).size();
        };
        std::ranges::sort(rows, [&](const TRelic* a, const TRelic* b) { return length(a) > length(b); });
        rows.resize(MostRelicsOfARun);
        for (const TRelic* row : rows) LocalPlayer::Run().relicItems[row->relicType] = true;
        Hub().UpdateHeroInform();
        Walk(locale, {{"relic list held down", "press RelicListButton; wait 0.5"}});
        const Rect list = BoxOf("RelicListRoot", "Backing");
        const char* tag = locale == GameDefine::Locale::KR ? "KR " : "EN ";
        Label& text = *World::FindObject("RelicListRoot")->Find("InformLabel")->Get<Label>();
        EXPECT_EQ(text.PrintedFontSize(), text.fontSize) << tag;
        EXPECT_LE(text.PrintedSize().y, list.Size().y) << tag << "the list's text leaves its plate";
        for (const auto& [name, part] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"PassiveButton", ""},
                 {"HpBar", ""},
                 {"SteminaBar", ""},
                 {"GoldLabelPlate", ""},
                 {"KeyLabelPlate", ""},
                 {"MapRoot", "Plate"},
                 {"PauseButton", ""},
                 {"AttackButton", ""},
                 {"SkillButton1", ""},
                 {"SkillButton2", ""},
                 {"SkillButton3", ""},
                 {"DodgeButton", ""},
                 {"PotionButton", ""},
                 {"Joystick", "Base"},
             })
            EXPECT_TRUE(list.Intersection(BoxOf(name, part)).IsEmpty()) << tag << "the relic list covers " << name;
        Play("release; wait 0.3");
        EXPECT_FALSE(IsShown("RelicListRoot")) << tag;
        LeaveStage();
    }
}

// The merchant's windows stand in the top right corner, where the small map is: no part of the map shows over the
// shop or the relic removal, their title plates included, and the map is back as it was once they close.
TEST_F(ScreenLayout, NoPartOfTheSmallMapShowsOverTheMerchantsWindows) {
    EnterTheCrypt(GameDefine::Locale::KR);
    Play("wait 3");
    const Rect smallMap = BoxOf("MapRoot", "Plate");
    const auto mapPartsOver = [](std::string_view inWindow) {
        const SceneObject& window = *World::FindObject(inWindow);
        const Canvas& canvas = *window.GetInParents<Canvas>();
        std::vector<Rect> windowBoxes;
        for (const SceneObject* part :
             std::initializer_list<const SceneObject*>{&window, window.Find("Title"), window.Find("Title/Studs")})
            windowBoxes.push_back(canvas.RectOf(*part->Get<Widget>()));
        std::vector<std::string> over;
        std::function<void(const SceneObject&)> look = [&](const SceneObject& inPart) {
            if (!inPart.IsShown()) return;
            if (const Widget* widget = inPart.Get<Widget>())
                for (const Rect& box : windowBoxes)
                    if (!canvas.RectOf(*widget).Intersection(box).IsEmpty()) {
                        over.push_back(inPart.name);
                        break;
                    }
            for (const SceneObject* child : inPart.Children()) look(*child);
        };
        look(World::Find<UIInGameMapHud>()->Object());
        return over;
    };
    Hub().ShowShop(World::Find<InGameMerchant>()->Object().GetInChildren<ADialogActor>());
    Play("until shown ShopOpenButton; tap ShopOpenButton; until shown BuyButton; wait 0.5");
    for (const std::string& part : mapPartsOver("ShopWindow"))
        ADD_FAILURE() << "the map's " << part << " over the shop";
    // Nor does the pause button's mark of something new touch the shop's title or its close button.
    World::FindObject("PauseButton")->Find("PauseNewMark")->Show();
    const Rect mark = BoxOf("PauseButton", "PauseNewMark");
    for (const auto& [name, part] :
         std::initializer_list<std::pair<const char*, const char*>>{{"ShopWindow", "Title"}, {"ShopCloseButton", ""}})
        EXPECT_TRUE(mark.Intersection(BoxOf(name, part)).IsEmpty()) << "the pause button's mark on " << name << part;
    World::FindObject("PauseButton")->Find("PauseNewMark")->Hide();
    Play("tap RemoveRelicButton; until shown RemoveCloseButton; wait 0.5");
    for (const std::string& part : mapPartsOver("RemoveWindow"))
        ADD_FAILURE() << "the map's " << part << " over the relic removal";
    Play("tap RemoveCloseButton; tap ShopCloseButton; until gone BuyButton; wait 0.5");
    ASSERT_TRUE(IsShown("MapTitle")) << "the map stays away after the shop";
    const Rect after = BoxOf("MapRoot", "Plate");
    EXPECT_EQ(after.Center(), smallMap.Center()) << "the map comes back big";
    EXPECT_EQ(after.Size(), smallMap.Size()) << "the map comes back big";
    Hub().CloseShop();
}

// The merchant's button stands where a stone's does, in the middle under the hero, each alone on the screen.
TEST_F(ScreenLayout, TheMerchantsAndTheStonesButtonsStandInOnePlace) {
    EnterTheCrypt(GameDefine::Locale::EN);
    Play("wait 3");
    Hub().ShowShop(World::Find<InGameMerchant>()->Object().GetInChildren<ADialogActor>());
    Play("until shown ShopOpenButton; wait 0.5");
    const Rect shop = BoxOf("ShopOpenButton");
    Hub().CloseShop();
    Hub().OpenBuffStone(World::Find<InGameBuffStone>());
    Play("until shown BuffStoneButton; wait 0.5");
    const Rect blessing = BoxOf("BuffStoneButton");
    Hub().CloseBuffStone();
    Hub().OpenMindStone(World::Find<InGameMindStone>());
    Play("until shown OpenStoneButton; wait 0.5");
    const Rect seal = BoxOf("OpenStoneButton");
    Hub().CloseMindStone();
    EXPECT_EQ(shop.Center(), blessing.Center()) << "the merchant's button beside the blessing's place";
    EXPECT_EQ(shop.Center(), seal.Center()) << "the merchant's button beside the seal stone's place";
}

TEST_F(ScreenLayout, TheFirstVisitToTheLobbyInBothLanguages) {
    for (const auto locale : Locales) {
        Launch(locale);
        LocalPlayer::Account().theater.clear();  // the lobby's first talk comes again
        World::LoadScene("Title");
        Walk(locale,
             {
                 {"first talk",
                  "until scene Title; wait 1; tap START; until scene World; until shown Window/SkipButton; wait 2"},
             });
        // Line by line, each face shown beside a speaker covers nothing of either of them: the goddess's halo stays
        // in sight.
        EmotionsSeen faces;
        const std::function<void()> watching = driver.afterFrame;
        driver.afterFrame = [&] {
            if (watching) watching();
            LookAtEmotions(faces);
        };
        for (int line = 0; line < 12 && IsShown("SkipButton"); ++line) Play("key Return; wait 1.5");
        driver.afterFrame = watching;
        const char* tag = locale == GameDefine::Locale::KR ? "KR " : "EN ";
        EXPECT_GT(faces.icons, 0) << tag << "no face was shown in the first talk";
        EXPECT_GT(faces.room, 0) << tag << "a face covers a speaker";
        if (IsShown("SkipButton")) Play("tap Window/SkipButton; until gone Window/SkipButton");
        Walk(locale,
             {
                 // The goddess's last line of her invitation to the tutorial, beside the hero, under the top bar.
                 {"first visit to the dungeon screen",
                  "until shown DungeonButton; tap DungeonButton; until shown EnterButton; wait 6.5"},
             });
    }
}

TEST_F(ScreenLayout, EveryLobbyScreenAndHelpPageInBothLanguages) {
    for (const auto locale : Locales) {
        OpenTheLobby(locale, 100);  // gems for a level bought
        for (const auto& [screen, reach] : LobbyWalk()) {
            // A card held up by a finger lies over the screen beside the finger, on purpose, while the finger stays.
            if (std::string_view(screen).ends_with(" card"))
                Play(reach);
            else
                Walk(locale, {{screen, reach}});
        }
        Play("key Escape; wait 1");  // the options window outlives the lobby
        for (int kind = 0; kind < static_cast<int>(GameDefine::HelpPage::Max); ++kind) {
            const auto page = static_cast<GameDefine::HelpPage>(kind);
            HelpPageManager::Instance().ShowHelpPage(page);
            Walk(locale, {{std::string(EnumName(page)).c_str(), "wait 0.5"}});
            HelpPageManager::Instance().OnClose();
        }
    }
}

// A refusal on a lobby screen shows where that screen keeps its notices, over none of its buttons or words, and goes
// when a window opens over the screen or the player moves on to another.
TEST_F(ScreenLayout, ALobbyScreensNoticeCoversNoneOfItsControlsInBothLanguages) {
    struct Stop {
        const char* screen;
        const char* reach;
        bool isNoticeShown;
    };
    // Each refusal is raised by touch, and each screen reached from the one before.
    const Stop stops[] = {
        {"a dungeon not yet open",
         "tap DungeonButton; until shown EnterButton; wait 1; tap StageUpButton; wait 0.5; tap EnterButton; "
         "until shown WindowBanner/Message; wait 0.5",
         true},
        {"a weapon line not yet made",
         "tap WeaponChangeButton; wait 1; tap RewardGrid1/0000001; until shown WindowBanner/Message; wait 0.5", true},
        {"dungeon again", "key Escape; until shown EnterButton; wait 0.1", false},
        {"too few gems for a level",
         "key Escape; until shown BuildUpButton; wait 0.5; tap BuildUpButton; until shown CraftButton; wait 1; "
         "tap 001/StoneButton; until shown WindowBanner/Message; wait 0.5",
         true},
        {"story book opened under a refusal", "tap StoryBookButton; until shown StoryClose; wait 0.1", false},
        {"motions",
         "tap StoryClose; tap LobbyButton; until shown ModelButton; tap ModelButton; until shown CustomButton; "
         "wait 1; tap MotionButton; wait 0.5",
         true},
        {"a locked skin", "tap SkinButton; wait 2.5; tap UnitGrid/0003; wait 0.5", true},
        {"part editor opened under a notice", "tap CustomButton; wait 0.1", false},
    };
    for (const auto locale : Locales) {
        const char* tag = locale == GameDefine::Locale::KR ? "KR " : "EN ";
        OpenTheLobby(locale, 0);  // a level is refused
        for (const auto& [screen, reach, isNoticeShown] : stops) {
            Walk(locale, {{screen, reach}});
            EXPECT_EQ(IsShown("WindowBanner"), isNoticeShown)
                << tag << screen << (isNoticeShown ? ": no" : ": a") << " notice is shown";
            EXPECT_FALSE(IsShown("LobbyBanner")) << tag << screen;
        }
        // The shop's own refusals need an account that holds every accessory or has bought a deal: its notice is
        // raised as they raise it.
        Play(
            "wait 1; tap BuildBackButton; wait 1; tap AccessoryTab; wait 1; tap AccShopButton; "
            "until shown AccTabButton; wait 1");
        UIDialog::Instance().ShowSlideMessage(UIWorldShop::AllAccsHeldText);
        Walk(locale, {{"a refusal in the shop", "wait 0.5"}});
        EXPECT_TRUE(IsShown("WindowBanner")) << tag << "the shop's refusal is not shown";
    }
}

// The growth screen's stats box opens over its hero level's plate, above the hero who stands in the screen's left
// part: from the end of his walk in to long after, he and the goddess who floats beside him stay in view below it, in
// either language. Each row's name,
// level and gain read apart, as the training yard's name keeps off its button's ends.
TEST_F(ScreenLayout, TheGrowthStatsReadApartAndLeaveTheHeroInViewInBothLanguages) {
    constexpr float Gap = 14, Edge = 18;  // between a row's words; between a button's name and its ends
    for (const auto locale : Locales) {
        const char* tag = locale == GameDefine::Locale::KR ? "KR" : "EN";
        Launch(locale);
        for (const auto seen : {GameDefine::Theater::FirstLobby, GameDefine::Theater::Tutorial})
            LocalPlayer::Account().theater[seen] = true;
        LocalPlayer::Account().isHelpPage.fill(true);
        // Each growth at its highest: two-figure levels and three-figure gains, the widest the stats show.
        for (const auto& [type, growth] : LocalPlayer::TableManager().growthData)
            LocalPlayer::Account().cubeGrowthLevel[type] = growth->levelUpTable.rbegin()->first;
        World::LoadScene("World");
        Play(
            "until scene World; wait 4; until shown DungeonButton; tap BuildUpButton; until shown CraftButton; wait 1");
        const Rect craft = BoxOf("CraftButton");
        const Rect craftName = TextOnCanvas(*World::FindObject("CraftButton")->Find("Text")->Get<Label>());
        EXPECT_GE(std::min(craftName.min.x - craft.min.x, craft.max.x - craftName.max.x), Edge) << tag;
        Walk(locale, {{"growth screen's stats", "tap HeroGrowth/GrowthInfo/Plate/ShowButton; wait 1"}});
        const SceneObject& stats = *World::FindObject("HeroGrowth")->Find("GrowthInfo/FullRoot");
        for (const char* row : {"Attack", "AttackSpeed", "Critical", "Armor", "Hp", "Move", "CoolTime"}) {
            const auto words = [&](const char* inPart) {
                return TextOnCanvas(*stats.Find(std::string(row) + inPart)->Get<Label>());
            };
            const Rect caption = words("Caption"), level = words("Level"), value = words("Value");
            EXPECT_GE(level.min.x - caption.max.x, Gap) << tag << " " << row;
            EXPECT_GE(value.min.x - level.max.x, Gap) << tag << " " << row;
        }
        const SceneObject& hero = GameSceneManager::Instance().heroActor->Object();
        const SceneObject& goddess = GameSceneManager::Instance().goddessActor->Object();
        for (int look = 0; look < 8; ++look) {
            const Rect box = BoxOf("HeroGrowth", "GrowthInfo/FullRoot/Window");
            const float room = MeshClearance(*Camera::Main(), hero, box);
            EXPECT_GT(room, 12) << tag << " after " << 1 + look << " s: the stats box crowds the hero";
            EXPECT_GT(MeshClearance(*Camera::Main(), goddess, box), 6)
                << tag << " after " << 1 + look << " s: the stats box hides the goddess's head";
            Play("wait 1");
        }
        // The stats stay open as the player left them when he leaves the screen by its lobby button and comes back;
        // the story book still opens over them, its list whole.
        Walk(locale,
             {{"story book over the growth stats",
               "tap LobbyButton; until shown BuildUpButton; wait 1; tap BuildUpButton; until shown StoryBookButton; "
               "wait 1; tap StoryBookButton; until shown StoryClose; wait 1"}});
        EXPECT_TRUE(stats.IsShown()) << tag;
    }
}

TEST_F(ScreenLayout, TheBattleScreenAndItsWindowsInBothLanguages) {
    for (const auto locale : Locales) {
        Launch(locale);
        LocalPlayer::Account().theater[GameDefine::Theater::BuffStone] = true;
        LocalPlayer::GamePlayInfo().loadStageID = 1000;
        LocalPlayer::Run().DungeonStart();
        World::LoadScene("Dungeon_Crypt");
        Walk(locale, {{"battle screen", "until scene Dungeon_Crypt; wait 4"}});
        // The gold and key counters on plates that a lamp or a wall behind them never shows through.
        for (const char* plate : {"GoldLabelPlate", "KeyLabelPlate"})
            EXPECT_GE(World::FindObject(plate)->Get<Widget>()->color.a, 0.95f) << plate;

        // The lobby banner in a stage ("이미 체력이 최대치입니다" at full health) leaves the small map and its title
        // to be read, as the play banner does.
        UIDialog::Instance().ShowSlideMessage(958122);
        Walk(locale, {{"a refusal in a stage", "until shown LobbyBanner/Message; wait 0.3"}});
        const Rect band = BoxOf("LobbyBanner", "Band");
        for (const char* part : {"MapTitle", "Plate"})
            EXPECT_TRUE(band.Intersection(BoxOf("MapRoot", part)).IsEmpty()) << part;
        Play("until gone LobbyBanner/Message");

        // A relic found while the dialog service's banner is up: both read.
        Play("drop 8; until shown BattleItemName; wait 0.3");
        UIDialog::Instance().ShowInGameSlideMessage(952602);
        Walk(locale, {{"a relic found under a notice", "wait 0.3"}});
        // A seal taken: the notice that tells of it leaves its count and icon over the hero to be read.
        Play("until gone PlayBanner/Message; drop 6; until shown PlayBanner/Message; wait 0.3");
        const Rect notice = BoxOf("PlayBanner", "Band");
        const SceneObject& loot = *World::FindObject("LootGrid");
        EXPECT_TRUE(loot.Find("0000000006") && loot.Find("0000000006")->IsShown()) << "the seal's count";
        for (const SceneObject* entry : loot.Children()) {
            if (!entry->IsShown() || !entry->Get<UIIngameItemGetHud>()) continue;
            for (const char* part : {"ItemImg", "ItemCount"}) {
                const Rect box = BoxOf(entry->name, std::string("Body/") + part);
                EXPECT_TRUE(notice.Intersection(box).IsEmpty()) << entry->name << " " << part;
            }
        }
        Walk(locale, {{"a seal taken under its notice", "wait 0.1"}});
        // A cooling skill let go of as a relic is found, the goddess floating under the banner that names it, as she
        // does where the hero fights up the screen: what she says and the banner read apart, frame by frame.
        Play("until gone PlayBanner/Message; until gone BattleItemName; key L; drop 8; until shown BattleItemName");
        const std::string cooling = LocalPlayer::LocaleManager().TranslateText("스킬 쿨타임중이야");
        AGoddessActor& goddess = *GameSceneManager::Instance().goddessActor;
        const auto hangUnder = HangerOf(goddess);
        const auto underTheBanner = [&] { hangUnder(BoxOf("BattleItemRoot", "Body").Center() + ScreenSize / 2.0f); };
        underTheBanner();
        Play(fmt::format("key L; until shown {}", cooling));
        int together = 0;
        for (int frame = 0; frame < 40 && IsShown("BattleItemName"); ++frame) {
            underTheBanner();
            const std::string step = fmt::format("wait {}", Time::FrameSeconds);
            if (frame == 10)
                Walk(locale, {{"a relic found as the goddess speaks", step.c_str()}});
            else
                driver.Run(step);
            const BubbleSlot* said = nullptr;
            for (const BubbleSlot* bubble : World::FindAll<BubbleSlot>())
                if (bubble->Object().IsShown() && bubble->Object().GetInChildren<Label>()->PlainText() == cooling)
                    said = bubble;
            if (!said || !IsShown("BattleItemName")) continue;
            ++together;
            const SceneObject& pop = *said->Object().Find("Pop");
            EXPECT_TRUE(pop.GetInParents<Canvas>()
                            ->RectOf(*pop.Get<Widget>())
                            .Intersection(BoxOf("BattleItemRoot", "Body"))
                            .IsEmpty())
                << (locale == GameDefine::Locale::KR ? "KR" : "EN") << " frame " << frame
                << ": what the goddess says lies on the banner";
        }
        EXPECT_GT(together, 20) << "her words and the banner were never shown together";
        Walk(locale, {
                         {"map", "wait 3; key M; wait 1"},
                         {"pause's weapons", "key M; wait 0.5; tap PauseButton; until shown ResumeButton; wait 0.5"},
                         {"pause's skills", "tap SkillTabButton; wait 0.5"},
                     });
        ExpectSlotNumbersUnderTheIcons(locale);
        Walk(locale, {
                         {"pause's relics", "tap RelicTabButton; wait 0.5"},
                         {"pause's stats", "tap DetailInformButton; wait 0.5"},
                         {"passives", "tap ResumeButton; until gone ResumeButton; wait 0.5; tap PassiveButton; wait 1"},
                     });
        Play("tap PassiveCloseButton; until gone PassiveCloseButton");
        // His level rising while the big map is open.
        Play("key M; wait 1");
        Hub().allyHud->ShowPassivePoint();
        Walk(locale, {{"map as he levels up", "wait 0.3"}});
        Play("key M; wait 2");
        LocalPlayer::Run().goldCount = 500;  // for the merchant's question

        // The merchant and the stones, as if the hero stood at them. The big map opened at one covers his button
        // under it, and its name plate stands clear of that button.
        const auto mapAt = [&](const char* inStep, const char* inButton) {
            const std::string open = fmt::format("until shown {}; wait 0.5; key M; wait 1", inButton);
            Walk(locale, {{inStep, open.c_str()}});
            for (const char* part : {"MapTitle", "MapTitlePlate"})
                EXPECT_TRUE(BoxOf("MapRoot", part).Intersection(BoxOf(inButton)).IsEmpty()) << inStep << " " << part;
        };
        Hub().ShowShop(World::Find<InGameMerchant>()->Object().GetInChildren<ADialogActor>());
        mapAt("map at the merchant", "ShopOpenButton");
        Walk(locale, {
                         {"merchant", "key M; wait 0.5; tap ShopOpenButton; until shown BuyButton; wait 0.5"},
                         {"merchant's question", "tap ShopItem6; tap BuyButton; until shown OkButton; wait 0.5"},
                         // The sold stamp on the shelf leaves the name of what was sold to be read, the choice moved
                         // off it. Its buy button dimmed while the sold item stays chosen.
                         {"merchant's sold item", "tap OkButton; until shown ShopItem6/SellMark; wait 0.5"},
                         {"merchant after a sale", "tap ShopItem1; wait 0.5"},
                         {"relic removal", "tap RemoveRelicButton; until shown RemoveButton; wait 0.5"},
                     });
        Play("tap RemoveCloseButton; tap ShopCloseButton; until gone BuyButton; wait 0.5");
        Hub().CloseShop();
        Hub().OpenBuffStone(World::Find<InGameBuffStone>());
        mapAt("map at the blessing stone", "BuffStoneButton");
        Play("key M; wait 0.5");
        Hub().CloseBuffStone();
        Hub().OpenMindStone(World::Find<InGameMindStone>());
        mapAt("map at the seal stone", "OpenStoneButton");
        Play("key M; wait 0.5");
        Walk(locale,
             {
                 {"seal stone",
                  "until shown OpenStoneButton; tap OpenStoneButton; until shown BreakSealButton; wait 0.5"},
                 {"fail window",
                  "tap StoneCloseButton; until gone BreakSealButton; tap PauseButton; until shown GiveUpButton; "
                  "tap GiveUpButton; until shown OkButton; tap OkButton; until shown FailLobbyButton; wait 1"},
             });
        // A long run in one of the three-stage dungeons, the bonus taken. Weapons: three chests and the merchant's in
        // each stage, the boss's, and three from elites; skills: the merchant's in each stage, the boss's and five
        // from elites. The lists have no end, since any foe may drop one. Its cubes, counted from the floor and
        // doubled by the bonus, are as many as such a run finds.
        LocalPlayer::Run().silverCubeCount = 1480;
        LocalPlayer::Run().goldCubeCount = 46;
        LocalPlayer::Run().obtainSkillList = {10001, 10002, 10003, 10004, 10005, 10006, 10007, 10008, 10009};
        LocalPlayer::Run().obtainWeaponLists = {101, 102, 103, 104, 106, 109, 201, 202,
                                                203, 204, 209, 301, 302, 303, 304, 309};
        Hub().ShowClear();
        Walk(locale, {
                         {"clear window", "until shown SuccessLobbyButton; wait 1"},
                         {"clear window's report", "wait 4"},
                         {"clear window after the bonus",
                          "tap SuccessBonusButton; until shown CloseVideo; until gone CloseVideo; "
                          "until gone SuccessBonusButton; wait 1"},
                     });
        ExpectWholeCards(locale, "SkillView", "SkillGrid", 6);
        ExpectWholeCards(locale, "WeaponView", "WeaponGrid", 6);
        ExpectMarks(locale, "Skill", false, true);
        ExpectMarks(locale, "Weapon", false, true);
        // Dragged to their ends, the last cards stand whole and the arrows turn round.
        Walk(locale, {{"clear window's lists at their ends",
                       "drag SkillView -500 0; drag WeaponView -500 0; wait 1; drag WeaponView -500 0; wait 1.5"}});
        ExpectWholeCards(locale, "SkillView", "SkillGrid", 6);
        ExpectWholeCards(locale, "WeaponView", "WeaponGrid", 6);
        ExpectMarks(locale, "Skill", true, false);
        ExpectMarks(locale, "Weapon", true, false);
        for (const char* grid : {"SkillGrid", "WeaponGrid"}) {
            const SceneObject* last = Hub().resultWindow->Object().Find(fmt::format("SuccessResult/{}", grid));
            ASSERT_TRUE(last);
            const std::string name = last->Children().back()->name;
            const auto [card, box] = OnScreen(fmt::format("{}/{}", grid, name).c_str());
            const auto [view, viewBox] = OnScreen(grid == std::string("SkillGrid") ? "SkillView" : "WeaponView");
            EXPECT_TRUE(card && view && box.Intersection(viewBox).Size() == box.Size())
                << (locale == GameDefine::Locale::KR ? "KR " : "EN ") << grid << "/" << name << " is not in view";
        }
        // A tap on an arrow glides its list back by most of a view: the skills to their start, the weapons halfway,
        // where they rest as a drag would leave them.
        Walk(locale, {{"clear window's lists a page back", "tap SkillMoreLeft; tap WeaponMoreLeft; wait 1.5"}});
        ExpectWholeCards(locale, "SkillView", "SkillGrid", 6);
        ExpectMarks(locale, "Skill", false, true);
        ExpectMarks(locale, "Weapon", true, true);
        ExpectCentred(locale, "SuccessLobbyButton");
        Play("tap SuccessLobbyButton; until scene World; wait 1");
    }
}

/// A run entered at a stage row, as the lobby would enter it.
void EnterStage(int inStageID) {
    LocalPlayer::GamePlayInfo().loadStageID = inStageID;
    LocalPlayer::Run().DungeonStart();
    World::LoadScene(LocalPlayer::TableManager().stageData.GetTable(inStageID)->mapScene);
}

std::string ScreenLayout::FightInArena(int inStageID, std::string_view inThen) {
    const std::string scene = LocalPlayer::TableManager().stageData.GetTable(inStageID)->mapScene;
    EnterStage(inStageID);
    Play(fmt::format("until scene {}; fight until shown BossHp{}{}", scene, inThen.empty() ? "" : "; ", inThen));
    return scene;
}

void ScreenLayout::EnterTheCrypt(GameDefine::Locale inLocale) {
    Launch(inLocale);
    LocalPlayer::Account().theater[GameDefine::Theater::BuffStone] = true;
    EnterStage(1000);
    Play("until scene Dungeon_Crypt; wait 0.5");
}

TEST_F(ScreenLayout, FightsInBothLanguages) {
    for (const auto locale : Locales) {
        EnterTheCrypt(locale);
        // Under the stage's title, at a tenth of his health, as after a heavy blow; then whole again.
        AHeroActor& hero = StageHero();
        hero.CurrentHp() = hero.unitStat.Hp() / 10;
        Hub().allyHud->UpdateHp(hero);
        Watch(locale, "the hero low on health", "wait 3", {"WarningMark", "StageNameLabel"});
        hero.CurrentHp() = hero.unitStat.Hp();
        Hub().allyHud->UpdateHp(hero);
        // The foes' names, bars and numbers, what the hero and the goddess say, his level rising and the passives
        // offered, loot, and the cursed foe that keeps the way out shut.
        Watch(locale, "first dungeon's fight", "fight until run curses = 0; fight for 40",
              {"Label_Damage", "ActorName", "Words", "ItemCount", "ExpLabel", "PassiveOffer1"});
        LeaveStage();

        EnterStage(10000);
        Watch(locale, "boss room", "until scene Boss_Crypt; fight for 40",
              {"BossName", "BossHp", "Label_Damage", "MeterLabel"});
        LeaveStage();
    }
}

constexpr float ShoutsRoomByHim = 45;       // at most, in screen points, in half of the frames or more
constexpr float ShoutsFarRoom = 80;         // beyond which his shout is not read as his
constexpr float ShoutsFarShare = 0.04f;     // of the frames in which he shouts, at most
constexpr int BannerEvery = 300;            // frames between the notices raised across the top of the screen
constexpr float BossNumberFarRoom = 120;    // in screen points from his figure, beyond which his number is not his
constexpr float BossNumberFarShare = 0.3f;  // of the frames that show it, at most

/// Where the letters of a damage number lie on its canvas, its lines and count with it; none while it shows none.
std::optional<Rect> NumbersLetters(const UIDamageHud& inNumber) {
    std::optional<Rect> around;
    for (Label* label : inNumber.Object().GetAllInChildren<Label>()) {
        if (!label->Object().IsShown() || Text::Trim(label->PlainText()).empty() || label->shownLetters == 0) continue;
        const Rect box = TextOnCanvas(*label);
        around = around ? Rect{glm::min(around->min, box.min), glm::max(around->max, box.max)} : box;
    }
    return around;
}

/// The room, in screen points, between the letters of the boss's damage number and his figure; none while he shows
/// none.
std::optional<float> BossNumbersRoom() {
    const AActorBase* boss = StageTools::StageBoss();
    if (!boss || boss->IsDie() || !Camera::Main()) return std::nullopt;
    std::optional<float> room;
    for (const UIDamageHud* number : World::FindAll<UIDamageHud>()) {
        if (number->idx != boss->actorIdx || !number->Object().IsShown()) continue;
        if (const std::optional<Rect> around = NumbersLetters(*number))
            room = MeshClearance(*Camera::Main(), boss->bodyTransform ? *boss->bodyTransform : boss->Object(), *around);
    }
    return room;
}

/// How high the middle of the hero's own buff's notice stands on the screen while he stands, from his feet (0) to his
/// words' point over his head (1); none while no notice of his is shown, or while he lies.
std::optional<float> HisNoticesHeight() {
    const AHeroActor& hero = StageHero();
    constexpr auto Head = static_cast<size_t>(GameDefine::EPartsType::Head);
    if (!hero.hudTransform || hero.parts.size() <= Head || !hero.parts[Head] || !Camera::Main()) return std::nullopt;
    const float feet = hero.Position().y, top = hero.hudTransform->Position().y;
    if (hero.parts[Head]->Object().Position().y - feet < 0.35f * (top - feet)) return std::nullopt;  // knocked flat
    const float feetOnScreen = Camera::Main()->WorldToScreen(hero.Position()).y;
    const float topOnScreen = Camera::Main()->WorldToScreen(hero.hudTransform->Position()).y;
    std::optional<float> lowest;
    for (const UIInGameBuffIntanceSlot* notice : World::FindAll<UIInGameBuffIntanceSlot>()) {
        SceneObject* label = notice->Object().Find("Body/BuffLabel");
        if (notice->target != &hero || !notice->Object().IsShown() || !label || !label->Get<Label>()) continue;
        const float middle = TextOnCanvas(*label->Get<Label>()).Center().y + ScreenSize.y / 2;
        const float height = (middle - feetOnScreen) / (topOnScreen - feetOnScreen);
        lowest = lowest ? std::min(*lowest, height) : height;
    }
    return lowest;
}

// The hero fights the crypt's boss and the desert's, in both languages: his shout and numbers, the boss's numbers
// at their place on the screen, the state words and the bars of the foes the boss calls leave the boss's face and the
// hero's seen, and read apart from each other, frame by frame; and his shout stays by him. He drinks now and then
// with no potion left, or with his health whole, and the notice across the top of the screen reads clear of them. Each
// fight on several seeds, each from a fresh game; under the sanitizers, which play a fight some thirty times as slow,
// on three of them. Seed 1 has the crypt's boss leap while a notice across the top holds his meter beside his head,
// with a called foe's number by it.
TEST_F(ScreenLayout, TheWordsOfABossFightLeaveTheFacesSeen) {
#ifdef __SANITIZE_ADDRESS__
    constexpr uint64_t Seeds[] = {2, 5, 8};
#else
    constexpr uint64_t Seeds[] = {1, 2, 3, 4, 5, 6, 7, 8};
#endif
    for (const auto locale : Locales)
        for (const int stage : {10000, 10001}) {
            std::string scene, farBySeed;
            std::vector<float> rooms;      // between his shout and his figure, frame by frame, in all the fights
            std::vector<float> bossRooms;  // between the boss's number and his figure
            for (const uint64_t seed : Seeds) {
                StartTheFight(seed);
                Launch(locale);
                scene = FightInArena(stage);
                const std::string fight = fmt::format("{} seed {}", scene, seed);
                int bossNumbers = 0, shouts = 0, frame = 0, banners = 0;
                const size_t roomsBefore = rooms.size();
                WatchWords(
                    locale, fight.c_str(), [&] { Play("fight for 30"); },
                    [&] {
                        if (++frame % BannerEvery == 0) {
                            if (frame / BannerEvery % 2) {
                                LocalPlayer::Run().potionCount = 0;
                                World::FindObject("PotionButton")->Get<Button>()->onClick();
                            } else {
                                UIDialog::Instance().ShowSlideMessage("이미 체력이 최대치입니다");
                            }
                        }
                        banners += IsShown("PlayBanner") || IsShown("LobbyBanner");
                        const AActorBase* boss = StageTools::StageBoss();
                        for (const UIDamageHud* number : World::FindAll<UIDamageHud>())
                            bossNumbers += boss && number->Object().IsShown() && number->idx == boss->actorIdx;
                        for (const BubbleSlot* bubble : World::FindAll<BubbleSlot>())
                            shouts += boss && bubble->Object().IsShown() && bubble->idx == StageHero().actorIdx;
                        if (const std::optional<float> room = ShoutsRoom()) rooms.push_back(*room);
                        if (const std::optional<float> room = BossNumbersRoom()) bossRooms.push_back(*room);
                    });
                EXPECT_GT(bossNumbers, 100) << fight << ": the boss's numbers are shown";
                EXPECT_GT(shouts, 30) << fight << ": the hero's shouts are shown";
                EXPECT_GT(banners, 500) << fight << ": the notices are shown";
                const auto far = std::count_if(rooms.begin() + roomsBefore, rooms.end(),
                                               [](float inRoom) { return inRoom > ShoutsFarRoom; });
                farBySeed += fmt::format(" {} ({}/{})", seed, far, rooms.size() - roomsBefore);
                LeaveStage();
            }
            // Kept off the boss's face, his shout still stands by him, as over his head where no boss stands (some
            // 40 points off his figure): beside the face and as low as his head only where that is near, else under
            // his feet; seldom far.
            ASSERT_FALSE(rooms.empty());
            const auto far = std::ranges::count_if(rooms, [](float inRoom) { return inRoom > ShoutsFarRoom; });
            std::cout << scene << ": his shout stands over " << ShoutsFarRoom << " points off him in " << far << " of "
                      << rooms.size() << " frames, on seeds" << farBySeed << "\n";
            EXPECT_LE(static_cast<float>(far), ShoutsFarShare * static_cast<float>(rooms.size()))
                << scene << ": his shout stands far from him too often";
            std::ranges::nth_element(rooms, rooms.begin() + rooms.size() / 2);
            EXPECT_LT(rooms[rooms.size() / 2], ShoutsRoomByHim) << scene << ": his shout stands far from him";
            // The boss's number, at its place over the hero, steps aside of his face toward him: it stands far from
            // him only where he has gone off from the hero, or the others' words hold the room beside him.
            ASSERT_FALSE(bossRooms.empty());
            const auto farOff =
                std::ranges::count_if(bossRooms, [](float inRoom) { return inRoom > BossNumberFarRoom; });
            std::cout << scene << ": the boss's number stands over " << BossNumberFarRoom << " points off him in "
                      << farOff << " of " << bossRooms.size() << " frames\n";
            EXPECT_LE(static_cast<float>(farOff), BossNumberFarShare * static_cast<float>(bossRooms.size()))
                << scene << ": the boss's number stands far from him too often";
        }
}

constexpr float HisNumberByHisHead = 50;  // at most, in screen points from his head, in half of the frames or more
constexpr float HisNumberFarRoom = 125;   // from his figure, beyond which his number is not read as his

/// The room, in screen points, between the letters of the hero's own damage number (what he loses) and his figure,
/// and his head; none while he shows none.
std::optional<std::pair<float, float>> HisNumbersRoom() {
    const AHeroActor& hero = StageHero();
    constexpr auto Head = static_cast<size_t>(GameDefine::EPartsType::Head);
    if (hero.parts.size() <= Head || !hero.parts[Head] || !Camera::Main()) return std::nullopt;
    std::optional<std::pair<float, float>> room;
    for (const UIDamageHud* number : World::FindAll<UIDamageHud>()) {
        if (number->idx != hero.actorIdx || !number->Object().IsShown()) continue;
        if (const std::optional<Rect> around = NumbersLetters(*number))
            room = {MeshClearance(*Camera::Main(), hero.bodyTransform ? *hero.bodyTransform : hero.Object(), *around),
                    MeshClearance(*Camera::Main(), hero.parts[Head]->Object(), *around)};
    }
    return room;
}

// The hero fights the desert's boss and the forge's and is struck: the numbers of what he loses stand by him, mostly
// by his head, where they read as his, not beside the boss's face where they would read as his blows on the boss
// (some 140 points off him). On seeds on which the boss stands over him as he strikes him, and he leaps.
TEST_F(ScreenLayout, TheHerosOwnNumbersStandByHimInABossFight) {
    for (const auto& [stage, seed] : {std::pair{10001, 2}, {10003, 1}, {10001, 1}, {10003, 2}}) {
        StartTheFight(seed);
        Launch(GameDefine::Locale::EN);
        const std::string scene = FightInArena(stage);
        std::vector<float> fromHim, fromHisHead;
        const std::function<void()> watching = driver.afterFrame;
        driver.afterFrame = [&] {
            if (watching) watching();
            if (const auto room = HisNumbersRoom()) fromHim.push_back(room->first), fromHisHead.push_back(room->second);
        };
        Play("fight for 30");
        driver.afterFrame = watching;
        const std::string fight = fmt::format("{} seed {}", scene, seed);
        ASSERT_GT(fromHim.size(), 60u) << fight << ": he is struck";
        const float farthest = std::ranges::max(fromHim);
        std::ranges::nth_element(fromHisHead, fromHisHead.begin() + fromHisHead.size() / 2);
        const float byHead = fromHisHead[fromHisHead.size() / 2];
        std::cout << fight << ": his number stands " << byHead << " points off his head in half of " << fromHim.size()
                  << " frames, and " << farthest << " off him at most\n";
        EXPECT_LE(byHead, HisNumberByHisHead) << fight << ": his number stands far from his head";
        EXPECT_LE(farthest, HisNumberFarRoom) << fight << ": his number stands far from him";
        LeaveStage();
    }
}

/// The hero's own words that lie over his face now, by their text: his damage numbers and the notices of his buffs,
/// while they are seen.
std::vector<std::string> HisWordsOnHisFace() {
    const AHeroActor& hero = StageHero();
    constexpr auto Head = static_cast<size_t>(GameDefine::EPartsType::Head);
    if (hero.parts.size() <= Head || !hero.parts[Head] || !Camera::Main()) return {};
    std::vector<std::string> on;
    for (Canvas* canvas : Canvas::FrontToBack())
        for (const Canvas::Entry& entry : canvas->ShownWidgets()) {
            auto* label = dynamic_cast<Label*>(entry.widget);
            if (!label || !label->Object().IsShown() || entry.alpha * label->Alpha() < 0.05f ||
                Text::Trim(label->PlainText()).empty() || label->shownLetters == 0)
                continue;
            const auto* number = label->Object().GetInParents<UIDamageHud>();
            const auto* notice = label->Object().GetInParents<UIInGameBuffIntanceSlot>();
            if (!(number && number->idx == hero.actorIdx) && !(notice && notice->target == &hero)) continue;
            const Rect box = TextBox(*label, *canvas).Intersection(entry.clip);
            if (!box.IsEmpty() && MeshClearance(*Camera::Main(), hero.parts[Head]->Object(), box) <= 0)
                on.push_back(label->PlainText());
        }
    return on;
}

// The hero fights the desert's boss and the forge's, in both languages, and is struck, burnt, slowed and weakened: the
// numbers of what he loses and the notices of his buffs, starting and ending, leave his face seen, frame by frame, as
// they rise and fall by his head and as he walks or leaps into them.
TEST_F(ScreenLayout, TheHerosOwnWordsLeaveHisFaceSeen) {
    for (const auto locale : Locales)
        for (const auto& [stage, seed] : {std::pair{10001, 4}, {10003, 1}, {10001, 3}, {10003, 3}}) {
            StartTheFight(seed);
            Launch(locale);
            const std::string fight =
                fmt::format("{} {} seed {}", locale == GameDefine::Locale::KR ? "KR" : "EN", FightInArena(stage), seed);
            int shown = 0, onFace = 0;
            std::map<std::string, int> seen;
            const std::function<void()> watching = driver.afterFrame;
            driver.afterFrame = [&] {
                if (watching) watching();
                const AHeroActor& hero = StageHero();
                for (const UIDamageHud* number : World::FindAll<UIDamageHud>())
                    shown += number->Object().IsShown() && number->idx == hero.actorIdx;
                for (const UIInGameBuffIntanceSlot* notice : World::FindAll<UIInGameBuffIntanceSlot>())
                    shown += notice->Object().IsShown() && notice->target == &hero;
                const std::vector<std::string> on = HisWordsOnHisFace();
                onFace += !on.empty();
                for (const std::string& word : on)
                    if (++seen[word] == 2 && std::getenv("LAYOUT_SHOTS"))
                        Window::SavePicture(
                            fmt::format("{}/face_{}_{}.png", std::getenv("LAYOUT_SHOTS"), fight, Time::FrameSerial()));
            };
            Play("fight for 30");
            driver.afterFrame = watching;
            EXPECT_GT(shown, 60) << fight << ": his numbers and notices are shown";
            for (const auto& [word, frames] : seen)
                ADD_FAILURE() << fight << ": \"" << word << "\" lies over his face in " << frames << " frames";
            LeaveStage();
        }
}
// Poisoned, the hero walks and turns about the crypt's first room: the number of what each tick takes, put over his
// head as it comes, leaves his face seen as he walks up into where it stands.
TEST_F(ScreenLayout, HisPoisonNumberLeavesHisFaceAsHeWalksIntoIt) {
    for (const auto locale : Locales) {
        EnterTheCrypt(locale);
        AHeroActor& hero = StageHero();
        int ticks = 0;
        std::map<std::string, int> seen;
        const std::function<void()> watching = driver.afterFrame;
        driver.afterFrame = [&] {
            if (watching) watching();
            // Kept poisoned and whole, so that a tick comes every second and never ends him.
            if (!hero.unitBuff.IsBuff(GameDefine::Buff::Addiction_1))
                hero.unitBuff.StartBuff(GameDefine::Buff::Addiction_1);
            hero.CurrentHp() = hero.unitStat.Hp();
            for (const UIDamageHud* number : World::FindAll<UIDamageHud>())
                ticks += number->Object().IsShown() && number->idx == hero.actorIdx;
            for (const std::string& word : HisWordsOnHisFace())
                if (++seen[word] == 2 && std::getenv("LAYOUT_SHOTS"))
                    Window::SavePicture(
                        fmt::format("{}/poison_face_{}.png", std::getenv("LAYOUT_SHOTS"), Time::FrameSerial()));
        };
        Play("repeat 3 hold W 0.7; hold A 0.5; hold S 0.7; hold D 0.5");
        driver.afterFrame = watching;
        const char* const language = locale == GameDefine::Locale::KR ? "KR" : "EN";
        EXPECT_GT(ticks, 60) << language << ": his poison's numbers are shown";
        for (const auto& [word, frames] : seen)
            ADD_FAILURE() << language << ": \"" << word << "\" lies over his face in " << frames << " frames";
        LeaveStage();
    }
}

constexpr float MeterFromNumbers = 24;  // at least, in screen points, between the meter and a number on its line

/// What a widget shows on the screen: the letters of its labels and its sprites, but the soft shade under its words;
/// none while it shows nothing.
std::optional<Rect> ShownOnCanvas(const SceneObject& inWidget) {
    std::optional<Rect> around;
    for (Widget* widget : inWidget.GetAllInChildren<Widget>()) {
        if (!widget->Object().IsShown() || widget->Alpha() <= 0) continue;
        auto* label = dynamic_cast<Label*>(widget);
        if (label && (Text::Trim(label->PlainText()).empty() || label->shownLetters == 0)) continue;
        const auto* sprite = dynamic_cast<Sprite*>(widget);
        if (!label && (!sprite || sprite->SpriteName() == "Kit_GlowShade")) continue;  // but the shade under words
        const Rect box = label ? TextOnCanvas(*label) : widget->Object().GetInParents<Canvas>()->RectOf(*widget);
        around = around ? Rect{glm::min(around->min, box.min), glm::max(around->max, box.max)} : box;
    }
    return around;
}

/// What the loot list over the hero shows on the screen, all its rows together; none while it shows nothing.
std::optional<Rect> LootOnCanvas() {
    std::optional<Rect> around;
    for (const SceneObject* entry : World::FindObject("LootGrid")->Children())
        if (entry->IsShown() && entry->Get<UIIngameItemGetHud>())
            if (const std::optional<Rect> box = ShownOnCanvas(*entry))
                around = around ? Rect{glm::min(around->min, box->min), glm::max(around->max, box->max)} : *box;
    return around;
}

constexpr float MeterFarRoom = 150;    // from the middle of the boss's head, in screen points, beyond which it is far
constexpr float MeterFarShare = 0.4f;  // of the frames, at most, in which the meter stands so far from his head
constexpr float MeterCloseShare = 0.0075f;   // of the frames, at most, in which a number stands close beside the meter
constexpr float MeterOnSayingShare = 0.02f;  // of the frames in which he speaks, at most, with the meter under it
constexpr float MeterOnWeaponShare = 0.02f;  // of the frames, at most, in which the meter lies on his weapon

// The hero fights the crypt's boss and the desert's, who call foes and taunt him: the boss's meter stands by his head,
// beside his face where the bars leave no room over it, not high under the bars beside the wallet where it reads as
// one of the hero's own figures; it never lies under what the boss says, and stands apart from the numbers on its
// line, his called foes' too, wherever it finds room so far apart ("84 7m"); beside his face it keeps off the blade in
// his hand, which would hide its letters.
TEST_F(ScreenLayout, TheBossesMeterStandsByHimClearOfTheWordsRoundIt) {
    int frames = 0, far = 0, onSaying = 0, sayings = 0, close = 0, onWeapon = 0;
    for (const auto& [stage, seed, taunt] : {std::tuple{10000, 3, "맞은 적도 없이 커서 제대로 된 녀석은 본적이 없어!"},
                                             {10000, 1, "맞은 적도 없이 커서 제대로 된 녀석은 본적이 없어!"},
                                             {10000, 2, "맞은 적도 없이 커서 제대로 된 녀석은 본적이 없어!"},
                                             {10001, 1, "넌 여기로 돌아오지 못할거야"},
                                             {10001, 2, "넌 여기로 돌아오지 못할거야"},
                                             {10001, 3, "넌 여기로 돌아오지 못할거야"}}) {
        StartTheFight(seed);
        Launch(GameDefine::Locale::KR);
        const std::string scene = FightInArena(stage);
        int frame = 0, fightFar = 0, fightOnSaying = 0, fightSayings = 0, fightClose = 0, fightOnWeapon = 0;
        const std::function<void()> watching = driver.afterFrame;
        driver.afterFrame = [&] {
            if (watching) watching();
            const UIInGameBossMeterHud* meter = World::Find<UIInGameBossMeterHud>();
            AMonsterActor* boss = nullptr;
            for (AMonsterActor* monster : World::FindAll<AMonsterActor>())
                if (monster->actorType == GameDefine::EActorType::Boss && !monster->IsDie()) boss = monster;
            const Camera* uiCamera = UIInGameManager::Instance().uiCamera;
            if (!meter || !meter->root || !meter->root->IsShown() || !boss || !Camera::Main() || !uiCamera) return;
            // He taunts the hero every few seconds, as he does when the hero falls.
            if (++frame % 240 == 0) Say(boss, taunt);
            const std::optional<Rect> shown = ShownOnCanvas(*meter->root);
            const std::optional<Rect> head = HeadOnScreen(*boss, *Camera::Main(), *uiCamera, uiCamera->Object());
            if (!shown || !head) return;
            ++frames;
            fightFar += glm::length(shown->Center() - head->Center()) > MeterFarRoom;
            if (boss->weaponObject && boss->weaponObject->IsShown())
                fightOnWeapon += MeshClearance(*Camera::Main(), *boss->weaponObject, *shown) <= 0;
            bool isSaid = false, isOnSaying = false;
            for (const BubbleSlot* bubble : World::FindAll<BubbleSlot>())
                if (const std::optional<Rect> box =
                        bubble->idx == boss->actorIdx ? ShownOnCanvas(bubble->Object()) : std::nullopt) {
                    isSaid = true;
                    isOnSaying = isOnSaying || !box->Intersection(*shown).IsEmpty();
                }
            fightSayings += isSaid, fightOnSaying += isOnSaying;
            bool isClose = false;
            for (const UIDamageHud* number : World::FindAll<UIDamageHud>())
                if (const std::optional<Rect> box =
                        number->Object().IsShown() ? ShownOnCanvas(number->Object()) : std::nullopt;
                    box && box->min.y < shown->max.y && box->max.y > shown->min.y)
                    isClose =
                        isClose || std::max(box->min.x - shown->max.x, shown->min.x - box->max.x) < MeterFromNumbers;
            fightClose += isClose;
        };
        Play("fight for 30");
        driver.afterFrame = watching;
        std::cout << scene << " seed " << seed << ": the meter stands over " << MeterFarRoom
                  << " points off his head in " << fightFar << " of " << frame << " frames, on what he says in "
                  << fightOnSaying << " of " << fightSayings << ", closer than " << MeterFromNumbers
                  << " points to a number on its line in " << fightClose << ", on his weapon in " << fightOnWeapon
                  << "\n";
        EXPECT_GT(fightSayings, 100) << scene << " seed " << seed << ": he taunts the hero";
        far += fightFar, onSaying += fightOnSaying, sayings += fightSayings, close += fightClose;
        onWeapon += fightOnWeapon;
        LeaveStage();
    }
    std::cout << "the meter stands far from his head in " << far << " of " << frames << " frames, on what he says in "
              << onSaying << " of " << sayings << ", close to a number in " << close << ", on his weapon in "
              << onWeapon << "\n";
    EXPECT_LE(static_cast<float>(onSaying), MeterOnSayingShare * static_cast<float>(sayings))
        << "the meter lies under what he says";
    EXPECT_LE(static_cast<float>(far), MeterFarShare * static_cast<float>(frames)) << "the meter stands far from him";
    EXPECT_LE(static_cast<float>(close), MeterCloseShare * static_cast<float>(frames))
        << "a number reads as one with the meter";
    EXPECT_LE(static_cast<float>(onWeapon), MeterOnWeaponShare * static_cast<float>(frames))
        << "the meter lies on his weapon";
}

// The hero fights the crypt's boss and the desert's: the boss's meter and his numbers beside it on its line stand
// apart, never read as one ("975 10m"). (Where the foes he calls crowd round him, the meter may find no room apart
// from their numbers: those are told, not held to it.)
TEST_F(ScreenLayout, TheBossesMeterStandsApartFromTheNumbersOnItsLine) {
    for (const auto& [stage, seed] : {std::pair{10001, 2}, {10000, 1}, {10001, 5}}) {
        StartTheFight(seed);
        Launch(GameDefine::Locale::EN);
        const std::string scene = FightInArena(stage);
        // Frames in which a number of his stands on its line, and in which one stands close beside it, as in the frame
        // before: a number put in a frame by where the meter was may stand close to it for that frame alone. And
        // the frames in which a called foe's number stands close beside it.
        int beside = 0, close = 0, foesClose = 0;
        bool wasClose = false;
        const std::function<void()> watching = driver.afterFrame;
        driver.afterFrame = [&] {
            if (watching) watching();
            const UIInGameBossMeterHud* meter = World::Find<UIInGameBossMeterHud>();
            const std::optional<Rect> shown = meter && meter->root && meter->root->IsShown() && StageTools::StageBoss()
                                                  ? ShownOnCanvas(*meter->root)
                                                  : std::nullopt;
            bool isClose = false;
            for (const UIDamageHud* number : shown ? World::FindAll<UIDamageHud>() : std::vector<UIDamageHud*>{})
                if (const std::optional<Rect> box =
                        number->Object().IsShown() ? ShownOnCanvas(number->Object()) : std::nullopt;
                    box && box->min.y < shown->max.y && box->max.y > shown->min.y) {
                    const float gap = std::max(box->min.x - shown->max.x, shown->min.x - box->max.x);
                    if (number->idx != StageTools::StageBoss()->actorIdx) {
                        foesClose += gap < MeterFromNumbers;
                        continue;
                    }
                    beside += gap < 4 * MeterFromNumbers;
                    isClose = isClose || gap < MeterFromNumbers;
                }
            close += isClose && wasClose;
            wasClose = isClose;
        };
        Play("fight for 30");
        driver.afterFrame = watching;
        const std::string fight = fmt::format("{} seed {}", scene, seed);
        std::cout << fight << ": his number stands on the meter's line in " << beside << " frames, closer than "
                  << MeterFromNumbers << " points in " << close << "; a called foe's closer in " << foesClose << "\n";
        EXPECT_GT(beside, 0) << fight << ": his number stands beside the meter";
        EXPECT_EQ(close, 0) << fight << ": his number reads as one with the meter";
        LeaveStage();
    }
}

// The hero stands still by the desert's boss and takes his bolts and fire pillars, in both languages: the notices of
// his shocks and burns stand over his head, not on his legs, and read clear of the boss's meter and the others' words.
TEST_F(ScreenLayout, TheNoticesOfWhatTheHeroTakesStandingStandOverHisHead) {
    for (const auto locale : Locales) {
        Launch(locale);
        EnterStage(10001);
        Play("until scene Boss_Desert; fight until shown BossHp; walk to boss");
        std::vector<float> heights;
        int frame = 0;
        WatchWords(
            locale, "Boss_Desert", [&] { Play("wait 8"); },
            [&] {
                // As his bolts and pillars strike him: a shock and a burn in turn, each second.
                if (++frame % 60 == 1)
                    World::Find<UIInGameBuffInstancePool>()->BuffStart(
                        StageHero(), frame % 120 == 1 ? GameDefine::Buff::ElectricShock_1 : GameDefine::Buff::Burn_1);
                if (const std::optional<float> height = HisNoticesHeight()) heights.push_back(*height);
            },
            [](const std::string& inFault) { return inFault.find("BuffInstancePool") != std::string::npos; });
        const auto low = std::ranges::count_if(heights, [](float inHeight) { return inHeight < 0.5f; });
        std::cout << "his notice stands on his lower half in " << low << " of " << heights.size()
                  << " frames, the lowest at " << (heights.empty() ? 0 : std::ranges::min(heights)) << "\n";
        EXPECT_GT(heights.size(), 30u) << "his notices are shown";
        EXPECT_EQ(low, 0) << "a notice of his own stands on his legs";
        if (StageHero().CurrentHp() <= 0) Play("until shown FailLobbyButton");  // felled by them
        LeaveStage();
    }
}

// The hero fights the desert's boss close by, and his bolts and pillars shock and burn him as they strike, on several
// seeds: the notices of what he takes read clear of his own numbers, which move by his head as the boss's face comes
// over it, frame by frame, even in the frame in which a number moves.
TEST_F(ScreenLayout, TheNoticesOfWhatTheHeroTakesInACloseFightLeaveHisNumbersSeen) {
    int onHis = 0, onAnother = 0, together = 0;
    for (const uint64_t seed : {1, 2, 3}) {
        StartTheFight(seed);
        Launch(GameDefine::Locale::EN);
        EnterStage(10001);
        Play("until scene Boss_Desert; fight until shown BossHp; walk to boss");
        AHeroActor& hero = StageHero();
        int frame = 0;
        const std::function<void()> watching = driver.afterFrame;
        driver.afterFrame = [&] {
            if (watching) watching();
            if (hero.CurrentHp() <= 0) return;
            std::vector<Rect> numbers;
            for (const UIDamageHud* number : World::FindAll<UIDamageHud>())
                for (const char* name : {"Label_Damage", "Label_AddDamage"})
                    if (Label& label = *number->Object().Find(name)->Get<Label>();
                        number->idx == hero.actorIdx && label.Object().IsShown() && label.Alpha() > 0.1f)
                        numbers.push_back(TextOnCanvas(label));
            const auto crosses = [](const Rect& inA, const Rect& inB) {
                const Rect both = inA.Intersection(inB);
                return !both.IsEmpty() && std::min(both.Size().x, both.Size().y) >= 1;
            };
            bool isOnHis = false, isOnAnother = false, isShown = false;
            std::vector<Rect> said;
            for (const UIInGameBuffIntanceSlot* notice : World::FindAll<UIInGameBuffIntanceSlot>())
                if (notice->target == &hero && notice->Object().IsShown())
                    said.push_back(TextOnCanvas(*notice->Object().Find("Body/BuffLabel")->Get<Label>()));
            for (size_t one = 0; one < said.size(); ++one) {
                for (const Rect& number : numbers) isShown = true, isOnHis = isOnHis || crosses(said[one], number);
                // And his notices stand in their rows, one over another, as they rise over his number.
                for (size_t other = one + 1; other < said.size(); ++other)
                    isOnAnother = isOnAnother || crosses(said[one], said[other]);
            }
            together += isShown, onHis += isOnHis, onAnother += isOnAnother;
            // Then, as the frame is drawn, a bolt's shock or a pillar's burn, its tick on him, and a blow, each second
            // or so.
            if (++frame % 50 == 1) {
                const bool isShock = frame % 100 == 1;
                Hub().StartBuff(&hero, isShock ? GameDefine::Buff::ElectricShock_1 : GameDefine::Buff::Burn_1);
                Hub().DamageHit(&hero, 30 + frame % 40,
                                isShock ? GameDefine::Damage::ElecticShock : GameDefine::Damage::Burn);
            }
            if (frame % 50 == 20) Hub().DamageHit(&hero, 40 + frame % 90, GameDefine::Damage::Normal);
        };
        Play("fight for 20");
        driver.afterFrame = watching;
        if (hero.CurrentHp() <= 0) Play("until shown FailLobbyButton");
        LeaveStage();
    }
    std::cout << "his notice lies on his number in " << onHis << " and on another of his in " << onAnother << " of "
              << together << " frames\n";
    EXPECT_GT(together, 300) << "his notices and numbers are shown together";
    EXPECT_LE(onHis, together / 200) << "his notice lies on his number";
    EXPECT_LE(onAnother, together / 200) << "his notice lies on another of his";
}

// A seal stone's gem taken as the first blows of its cursed foe set a notice on the hero, in both languages, the
// notice coming as the gem's count rises over his head or a moment later: the notice keeps off the count and its
// icon, frame by frame.
TEST_F(ScreenLayout, AHerosNoticeKeepsOffTheGemHeTakes) {
    for (const auto locale : Locales) {
        EnterTheCrypt(locale);
        Play("wait 3.5");
        int together = 0;
        for (const float late : {0.0f, 0.1f, 0.3f, 0.6f}) {
            Play("drop 6; until shown PlayBanner/Message");
            if (late > 0) Play(fmt::format("wait {}", late));
            World::Find<UIInGameBuffInstancePool>()->BuffStart(StageHero(), GameDefine::Buff::AttackDown_1);
            for (int frame = 0; frame < 60; ++frame) {
                Play(fmt::format("wait {}", Time::FrameSeconds));
                for (const UIInGameBuffIntanceSlot* notice : World::FindAll<UIInGameBuffIntanceSlot>()) {
                    const std::optional<Rect> said =
                        notice->Object().IsShown() ? ShownOnCanvas(notice->Object()) : std::nullopt;
                    const std::optional<Rect> gem = LootOnCanvas();
                    if (!said || !gem) continue;
                    ++together;
                    // Their letters' boxes may meet at an edge, within a point, while both rise.
                    const Rect both = said->Intersection(*gem);
                    EXPECT_TRUE(both.IsEmpty() || std::min(both.Size().x, both.Size().y) < 1)
                        << (locale == GameDefine::Locale::KR ? "KR" : "EN") << " " << late << " s late, frame " << frame
                        << ": his notice lies " << both.Size().y << " points deep on the gem's count";
                }
            }
            Play("until gone PlayBanner/Message; wait 1");
        }
        EXPECT_GT(together, 60) << "the notice and the gem's count were never shown together";
        LeaveStage();
    }
}

// The goddess tells the hero that his skill is cooling as he picks up gold, in both languages, she floating where
// what she says would lie on the count rising over his head: her words read clear of it, frame by frame.
TEST_F(ScreenLayout, WhatTheGoddessSaysKeepsOffTheGoldTheHeroTakes) {
    for (const auto locale : Locales) {
        EnterTheCrypt(locale);
        Play("wait 3.5");
        const std::string cooling = LocalPlayer::LocaleManager().TranslateText("스킬 쿨타임중이야");
        AGoddessActor& goddess = *GameSceneManager::Instance().goddessActor;
        const auto hangUnder = HangerOf(goddess);
        // Her head's point where what she says would lie on the loot's middle, at the height of his.
        const auto onTheLoot = [&](const Rect& inLoot) {
            hangUnder(inLoot.Center() - Vec2{0, 40} + ScreenSize / 2.0f);
        };
        Play("wait 8; key L; wait 0.5; drop 2 5; wait 0.8");
        if (const std::optional<Rect> gold = LootOnCanvas()) onTheLoot(*gold);
        Play(fmt::format("key L; until shown {}", cooling));
        int together = 0;
        for (int frame = 0; frame < 150; ++frame) {
            if (frame % 30 == 0) Play("drop 2 5");
            const std::optional<Rect> gold = LootOnCanvas();
            if (gold) onTheLoot(*gold);
            Play(fmt::format("wait {}", Time::FrameSeconds));
            const BubbleSlot* said = nullptr;
            for (const BubbleSlot* bubble : World::FindAll<BubbleSlot>())
                if (bubble->Object().IsShown() && bubble->Object().GetInChildren<Label>()->PlainText() == cooling)
                    said = bubble;
            // Her words are placed from what stood there as the frame began: gold shown first in it is kept off
            // from the next.
            const std::optional<Rect> goldNow = LootOnCanvas();
            if (!said || !gold || !goldNow) continue;
            ++together;
            const SceneObject& pop = *said->Object().Find("Pop");
            EXPECT_TRUE(pop.GetInParents<Canvas>()->RectOf(*pop.Get<Widget>()).Intersection(*goldNow).IsEmpty())
                << (locale == GameDefine::Locale::KR ? "KR" : "EN") << " frame " << frame
                << ": what the goddess says lies on the gold he takes";
        }
        EXPECT_GT(together, 20) << "her words and the gold's count were never shown together";
        LeaveStage();
    }
}

// The goddess floats over the hero's head, where his buff notices and the gold he takes rise, in both languages: her
// face is seen through neither, frame by frame, her head held there however her body glides.
TEST_F(ScreenLayout, TheHerosNoticesAndTheGoldHeTakesLeaveTheGoddesssFaceSeen) {
    for (const auto locale : Locales) {
        const char* tag = locale == GameDefine::Locale::KR ? "KR" : "EN";
        EnterTheCrypt(locale);
        Play("wait 3.5");
        AHeroActor& hero = StageHero();
        AGoddessActor& goddess = *GameSceneManager::Instance().goddessActor;
        const Camera& ui = *Hub().uiCamera;
        // She flies at the height of the point over his head: set there where it lies under a point of the picture.
        const auto hangUnder = [&](Vec2 inPoint) {
            const Ray ray = Camera::Main()->ScreenRay(inPoint);
            const float height = hero.hudTransform->Position().y;
            goddess.Object().SetPosition(ray.origin + ray.direction * ((height - ray.origin.y) / ray.direction.y));
        };
        const auto headOf = [&](const AActorBase& inActor) {
            return HeadOnScreen(inActor, *Camera::Main(), ui, ui.Object());
        };
        // Her head's middle a little over his, in the lane his notices and the gold rise up: the point she hangs from
        // is moved each frame by how far her head stands from there.
        std::optional<Vec2> point;
        int notices = 0, loot = 0, onHer = 0, inTheWay = 0;
        for (int frame = 0; frame < 300; ++frame) {
            if (frame % 60 == 0)
                World::Find<UIInGameBuffInstancePool>()->BuffStart(
                    hero, frame % 120 == 0 ? GameDefine::Buff::AttackUp_1 : GameDefine::Buff::CriUp_1);
            if (frame % 45 == 20) Play("drop 2 5");
            const std::optional<Rect> his = headOf(hero), hers = headOf(goddess);
            ASSERT_TRUE(his && hers) << tag;
            const Vec2 wanted = his->Center() + Vec2{0, (frame / 60 % 2 ? 1.6f : 1.0f) * his->Size().y};
            point = (point ? *point : wanted) + wanted - hers->Center();
            hangUnder(*point + ScreenSize / 2.0f);
            Play(fmt::format("wait {}", Time::FrameSeconds));
            const std::optional<Rect> face = headOf(goddess), over = headOf(hero);
            if (!face || !over) continue;
            // Where she stood in the way: her face over his head, within the width of a notice.
            inTheWay +=
                !face->Intersection({{over->min.x - 40, over->max.y}, {over->max.x + 40, over->max.y + 150}}).IsEmpty();
            const auto check = [&](const std::optional<Rect>& inShown, const char* inWhat, int& ioCount) {
                if (!inShown) return;
                ++ioCount;
                // Their boxes may meet at an edge, within a point, as both move.
                const Rect both = inShown->Intersection(*face);
                if (both.IsEmpty() || std::min(both.Size().x, both.Size().y) < 1) return;
                if (++onHer == 1 && std::getenv("LAYOUT_SHOTS")) Play(fmt::format("shot goddess_face_{}", tag));
                ADD_FAILURE() << tag << " frame " << frame << ": " << inWhat << " lies " << both.Size().x << " by "
                              << both.Size().y << " points on the goddess's face";
            };
            for (const UIInGameBuffIntanceSlot* notice : World::FindAll<UIInGameBuffIntanceSlot>())
                if (notice->target == &hero && notice->Object().IsShown())
                    check(ShownOnCanvas(notice->Object()), "his notice", notices);
            if ((frame == 30 || frame == 95 || frame == 125) && std::getenv("LAYOUT_SHOTS"))
                Play(fmt::format("shot goddess_by_{}_{}", frame, tag));
            check(LootOnCanvas(), "the gold he takes", loot);
        }
        std::cout << tag << ": her face over his head in " << inTheWay << " of 300 frames, his notices shown in "
                  << notices << ", the gold in " << loot << ", on her face in " << onHer << "\n";
        EXPECT_GT(inTheWay, 250) << tag << ": she was seldom over his head";
        EXPECT_GT(notices, 150) << tag << ": his notices were seldom shown by her";
        EXPECT_GT(loot, 100) << tag << ": the gold was seldom shown by her";
        LeaveStage();
    }
}

constexpr float HealOnNumberShare = 0.005f;  // of the frames a heal shows by the foes' numbers, at most, on one
constexpr float BlinkLeap = 60;              // a foe's number moved farther in one frame, in interface units, has leapt
constexpr size_t BlinkFrames = 4;            // within which one that leapt and comes back blinks

// The goddess floats by the hero as he fights in the crypt, over his head and over the foes beside him, in both
// languages: the foes' numbers, the words of their states and their buffs, and the heals read off her face, frame by
// frame; his own numbers, the words of states and the heals keep off the counts of the loot he takes, and so do the
// foes' numbers, a killed foe's too; the numbers of foes struck at once never lie on one another, nor on another foe's
// bar and name, and stay whole within the screen.
TEST_F(ScreenLayout, TheWordsOfACryptFightLeaveTheGoddesssFaceAndTheLootCountsSeen) {
    int faceSeen = 0, countsSeen = 0, together = 0, healsByNumbers = 0, healsOnNumbers = 0, foesByLoot = 0;
    int blinks = 0;
    std::map<std::string, int> shown, onHer;
    // Where each foe's number has stood the last frames, while it shows: one that leaps far and back within a few
    // frames blinks.
    std::map<const UIDamageHud*, std::pair<int64_t, std::vector<Vec2>>> trails;
    for (const auto& [seed, locale] : {std::pair{1, GameDefine::Locale::KR}, {2, GameDefine::Locale::EN}}) {
        const char* tag = locale == GameDefine::Locale::KR ? "KR" : "EN";
        StartTheFight(seed);
        EnterTheCrypt(locale);
        Play("wait 2");
        AHeroActor& hero = StageHero();
        AGoddessActor& goddess = *GameSceneManager::Instance().goddessActor;
        const Camera& ui = *Hub().uiCamera;
        const auto headOf = [&](const AActorBase& inActor) {
            return HeadOnScreen(inActor, *Camera::Main(), ui, ui.Object());
        };
        const auto nearestFoe = [&]() -> AMonsterActor* {
            AMonsterActor* nearest = nullptr;
            for (AMonsterActor* monster : World::FindAll<AMonsterActor>())
                if (!monster->IsDie() && monster->actorType != GameDefine::EActorType::Boss &&
                    (!nearest || glm::distance(monster->Position(), hero.Position()) <
                                     glm::distance(nearest->Position(), hero.Position())))
                    nearest = monster;
            return nearest;
        };
        const auto crosses = [](const Rect& inA, const Rect& inB) {
            const Rect both = inA.Intersection(inB);
            return !both.IsEmpty() && std::min(both.Size().x, both.Size().y) >= 1;
        };
        std::optional<Vec2> point;
        int frame = 0;
        const std::function<void()> watching = driver.afterFrame;
        driver.afterFrame = [&] {
            if (watching) watching();
            if (hero.CurrentHp() <= 0) return;
            // What this frame shows, with her face where she floats now.
            if (const std::optional<Rect> face = headOf(goddess)) {
                ++faceSeen;
                const auto check = [&](const SceneObject& inWord, const std::string& inWhat) {
                    const std::optional<Rect> box = ShownOnCanvas(inWord);
                    if (!box) return;
                    ++shown[inWhat];
                    if (!crosses(*box, *face)) return;
                    if (++onHer[inWhat] <= 2 && std::getenv("LAYOUT_SHOTS"))
                        Play(fmt::format("shot goddess_{}_{}_{}", tag, frame, onHer[inWhat]));
                    ADD_FAILURE() << tag << " seed " << seed << " frame " << frame << ": " << inWhat
                                  << " lies on the goddess's face";
                };
                for (const UIDamageHud* number : World::FindAll<UIDamageHud>())
                    if (const AActorBase* boss = StageTools::StageBoss(); number->Object().IsShown() &&
                                                                          number->idx != hero.actorIdx &&
                                                                          (!boss || number->idx != boss->actorIdx))
                        check(number->Object(), "a foe's number");
                for (const UIInGameStateHud* word : World::FindAll<UIInGameStateHud>())
                    if (word->Object().IsShown()) check(word->Object(), "a state's word");
                for (const UIHealHud* heal : World::FindAll<UIHealHud>())
                    if (heal->Object().IsShown()) check(heal->Object(), "a heal");
                for (const UIInGameBuffIntanceSlot* notice : World::FindAll<UIInGameBuffIntanceSlot>())
                    if (notice->Object().IsShown() && notice->target && !notice->target->IsHero())
                        check(notice->Object(), "a foe's buff notice");
            }
            // His numbers, the words of states and the heals, and the counts of what he takes.
            if (const std::optional<Rect> loot = LootOnCanvas()) {
                ++countsSeen;
                const auto keptOff = [&](const SceneObject& inWord, const std::string& inWhat) {
                    const std::optional<Rect> box = ShownOnCanvas(inWord);
                    if (!box || !crosses(*box, *loot)) return;
                    if (++onHer[inWhat] <= 2 && std::getenv("LAYOUT_SHOTS"))
                        Play(fmt::format("shot loot_{}_{}", tag, frame));
                    ADD_FAILURE() << tag << " seed " << seed << " frame " << frame << ": " << inWhat;
                };
                for (const UIDamageHud* number : World::FindAll<UIDamageHud>())
                    if (number->Object().IsShown() && number->idx == hero.actorIdx)
                        keptOff(number->Object(), "his number on the loot");
                for (const UIInGameStateHud* word : World::FindAll<UIInGameStateHud>())
                    if (word->Object().IsShown()) keptOff(word->Object(), "a state's word on the loot");
                for (const UIHealHud* heal : World::FindAll<UIHealHud>())
                    if (heal->Object().IsShown()) keptOff(heal->Object(), "a heal on the loot");
            }
            // The foes' numbers, each read whole: none lies on another's figures.
            std::vector<Rect> numbers;
            std::set<const UIDamageHud*> numbersNow;
            for (const UIDamageHud* number : World::FindAll<UIDamageHud>())
                if (const AActorBase* boss = StageTools::StageBoss(); number->Object().IsShown() &&
                                                                      number->idx != hero.actorIdx &&
                                                                      (!boss || number->idx != boss->actorIdx))
                    if (const std::optional<Rect> box = ShownOnCanvas(number->Object())) {
                        // Whole within the screen, off the loot's counts, and off the others' bars and names: this
                        // fight leaves room for each.
                        const auto fault = [&](const std::string& inWhat) {
                            if (++onHer[inWhat] <= 2 && std::getenv("LAYOUT_SHOTS"))
                                Play(fmt::format("shot edge_{}_{}", tag, frame));
                            ADD_FAILURE() << tag << " seed " << seed << " frame " << frame << ": " << inWhat;
                        };
                        if (box->min.x < -ScreenSize.x / 2 || box->max.x > ScreenSize.x / 2 ||
                            box->min.y < -ScreenSize.y / 2 || box->max.y > ScreenSize.y / 2)
                            fault("a foe's number off the screen");
                        if (const std::optional<Rect> loot = LootOnCanvas()) {
                            ++foesByLoot;
                            if (crosses(*box, *loot)) fault("a foe's number on the loot");
                        }
                        for (const UIActorHpHud* bar : World::FindAll<UIActorHpHud>())
                            if (bar->actorIdx != number->idx && bar->Object().IsShown())
                                if (const std::optional<Rect> other = ShownOnCanvas(bar->Object());
                                    other && crosses(*box, *other)) {
                                    fault("a foe's number on another's bar or name");
                                    break;
                                }
                        for (const Rect& other : numbers)
                            if (crosses(*box, other)) {
                                if (++onHer["a foe's number on another"] <= 2 && std::getenv("LAYOUT_SHOTS"))
                                    Play(fmt::format("shot numbers_{}_{}", tag, frame));
                                ADD_FAILURE() << tag << " seed " << seed << " frame " << frame
                                              << ": a foe's number lies on another's";
                            }
                        numbers.push_back(*box);
                        // A leap of over BlinkLeap and back near where it stood, within BlinkFrames.
                        numbersNow.insert(number);
                        auto& [whose, trail] = trails[number];
                        if (whose != number->idx) whose = number->idx, trail.clear();
                        trail.push_back(box->Center());
                        const size_t last = trail.size() - 1;
                        for (size_t leap = last; leap >= 1 && leap + BlinkFrames > last; --leap)
                            if (glm::distance(trail[leap], trail[leap - 1]) > BlinkLeap &&
                                glm::distance(trail[last], trail[leap - 1]) < BlinkLeap / 2) {
                                ++blinks;
                                if (std::getenv("LAYOUT_SHOTS") && blinks <= 3)
                                    Play(fmt::format("shot blink_{}_{}", tag, frame));
                                trail.erase(trail.begin(), trail.begin() + static_cast<std::ptrdiff_t>(last));
                                break;
                            }
                        if (trail.size() > BlinkFrames + 1) trail.erase(trail.begin());
                    }
            // A number not shown this frame starts its trail afresh (it may be gone with its scene).
            std::erase_if(trails, [&](const auto& inTrail) { return !numbersNow.contains(inTrail.first); });
            together += numbers.size() > 1;
            // And the heals, which rise over the numbers: seldom on one, as one comes up under it.
            for (const UIHealHud* heal : World::FindAll<UIHealHud>())
                if (const std::optional<Rect> box =
                        heal->Object().IsShown() ? ShownOnCanvas(heal->Object()) : std::nullopt;
                    box && !numbers.empty()) {
                    ++healsByNumbers;
                    healsOnNumbers +=
                        std::ranges::any_of(numbers, [&](const Rect& inNumber) { return crosses(*box, inNumber); });
                }
            if ((frame == 85 || frame == 132 || frame == 148 || frame == 150 || frame == 431) &&
                std::getenv("LAYOUT_SHOTS"))
                Play(fmt::format("shot crypt_fight_{}_{}", tag, frame));
            // Then she floats, her head a little over his or over the nearest foe's, by turns; and the words come.
            const AMonsterActor* foe = frame / 90 % 2 ? nearestFoe() : nullptr;
            const AActorBase& under = foe ? static_cast<const AActorBase&>(*foe) : hero;
            const std::optional<Rect> his = headOf(under), hers = headOf(goddess);
            if (his && hers) {
                const Vec2 wanted = his->Center() + Vec2{(frame / 45 % 3 - 1) * 0.5f * his->Size().x,
                                                         (frame / 30 % 2 ? 1.8f : 1.2f) * his->Size().y};
                point = (point ? *point : wanted) + wanted - hers->Center();
                const Ray ray = Camera::Main()->ScreenRay(*point + ScreenSize / 2.0f);
                const float height = under.hudTransform->Position().y;
                goddess.Object().SetPosition(ray.origin + ray.direction * ((height - ray.origin.y) / ray.direction.y));
            }
            ++frame;
            if (AMonsterActor* near = nearestFoe()) {
                if (frame % 40 == 5) Hub().ShowActorState(near, GameDefine::StateHudType::Miss);
                if (frame % 70 == 10) Hub().StartBuff(near, GameDefine::Buff::MoveSpeed_1);
                if (frame % 60 == 25) Hub().Heal(near, 15);
                if (frame % 30 == 12) Hub().DamageHit(near, 5, GameDefine::Damage::Normal);
            }
            // And a blast that strikes the others at once, a number over each, where a pack stands close together.
            if (frame % 30 == 12)
                for (AMonsterActor* monster : World::FindAll<AMonsterActor>())
                    if (!monster->IsDie() && monster->actorType != GameDefine::EActorType::Boss &&
                        monster != nearestFoe())
                        Hub().DamageHit(monster, 100 + frame % 100, GameDefine::Damage::Normal);
            if (frame % 55 == 15) Hub().ShowActorState(&hero, GameDefine::StateHudType::Resist);
            if (frame % 50 == 35) Hub().Heal(&hero, 20);
            if (frame % 45 == 20) Hub().DamageHit(&hero, 10 + frame % 30, GameDefine::Damage::Normal);
            if (frame % 80 == 0) {
                GameStruct::DropItemData drop = StaticFunction::ItemIDToDropItemData(2);
                drop.itemAmount = 5;
                Hub().ShowDropItem(drop, hero.Position());
            }
        };
        Play("fight for 20");
        driver.afterFrame = watching;
        if (hero.CurrentHp() <= 0) Play("until shown FailLobbyButton");
        LeaveStage();
    }
    for (const auto& [what, count] : shown)
        std::cout << what << ": shown in " << count << ", on her face in " << onHer[what] << "\n";
    std::cout << "her face seen in " << faceSeen << " frames, the loot's counts in " << countsSeen
              << ", his numbers on them in " << onHer["his number on the loot"] << ", state words in "
              << onHer["a state's word on the loot"] << ", heals in " << onHer["a heal on the loot"]
              << "; foes' numbers shown together in " << together << ", one on another's in "
              << onHer["a foe's number on another"] << "; a heal by them in " << healsByNumbers << ", on one in "
              << healsOnNumbers << "; a foe's number by the loot in " << foesByLoot << ", on it in "
              << onHer["a foe's number on the loot"] << ", off the screen in " << onHer["a foe's number off the screen"]
              << ", on another's bar or name in " << onHer["a foe's number on another's bar or name"]
              << ", blinking far and back in " << blinks << "\n";
    for (const char* what : {"a foe's number", "a state's word", "a heal", "a foe's buff notice"})
        EXPECT_GT(shown[what], 100) << what << " was seldom shown by her";
    EXPECT_GT(countsSeen, 300) << "the loot's counts were seldom shown";
    EXPECT_GT(together, 300) << "the foes' numbers were seldom shown together";
    EXPECT_GT(healsByNumbers, 300) << "the heals were seldom shown by the foes' numbers";
    EXPECT_GT(foesByLoot, 100) << "the foes' numbers were seldom shown by the loot's counts";
    EXPECT_LE(static_cast<float>(healsOnNumbers), HealOnNumberShare * static_cast<float>(healsByNumbers))
        << "a heal lies on a foe's number too often";
}

// The hero, with a relic found, calls out a skill and takes a key, gold, both cubes and a weapon at once with the
// passives on offer at the left of the screen, in both languages: the counts, laid right of the offer and aside of his
// words under the found weapon's plate, stand clear of the button that shows his relics under the small map, where they
// went under it.
TEST_F(ScreenLayout, WhatTheHeroTakesKeepsOffTheRelicsButton) {
    for (const auto locale : Locales) {
        EnterTheCrypt(locale);
        Play("wait 3.5");
        OfferThePassives();
        // A relic found first, so that the button shows.
        Play("drop 8; wait 8");
        ASSERT_TRUE(IsShown("RandomPassiveRoot"));
        const SceneObject& button = *Hub().Object().Find("RelicListButton");
        int together = 0;
        int found = 10;  // a weapon found with each, whose plate holds the top while the counts rise
        for (const char* skill : {"L", "K", ";"}) {
            Play(fmt::format("key {}; wait 0.3; drop {}; drop 1 2; drop 2 25; drop 3 66; drop 4 2", skill, found++));
            for (int frame = 0; frame < 150; ++frame) {
                Play(fmt::format("wait {}", Time::FrameSeconds));
                const std::optional<Rect> loot = LootOnCanvas();
                const std::optional<Rect> relics = button.IsShown() ? ShownOnCanvas(button) : std::nullopt;
                if (!loot || !relics) continue;
                ++together;
                EXPECT_TRUE(loot->Intersection(*relics).IsEmpty())
                    << (locale == GameDefine::Locale::KR ? "KR" : "EN") << " after " << skill << ", frame " << frame
                    << ": what he takes lies under the relics' button";
            }
            Play("wait 2");
        }
        EXPECT_GT(together, 60) << "the counts and the relics' button were never shown together";
        LeaveStage();
    }
}

// The goddess floats left of the hero while the passives on offer hold the left of the screen, her lesson too wide to
// hang over her clear of him and no room left of him: her words stand by her, never past him beside his head, where
// they read as his.
TEST_F(ScreenLayout, WhatTheGoddessSaysBesideTheHeroStaysOnHerSideOfHim) {
    EnterTheCrypt(GameDefine::Locale::KR);
    Play("wait 3.5");
    OfferThePassives();
    Play("wait 0.5");
    ASSERT_TRUE(IsShown("RandomPassiveRoot"));
    AGoddessActor& goddess = *GameSceneManager::Instance().goddessActor;
    const auto hangUnder = HangerOf(goddess);
    const Camera& eye = *Camera::Main();
    // Her head's point left of his in the picture, as low as his feet: what she says, over it, stands across his
    // figure.
    const auto place = [&] {
        const Vec3 head = eye.WorldToScreen(StageHero().hudTransform->Position());
        const Vec3 feet = eye.WorldToScreen(StageHero().Position());
        hangUnder({head.x - 130, feet.y});
    };
    place();
    TheaterManager::Instance().SimpleConversation(Camera::Main(), &goddess, "오버스킬수치를 이어나갈 수 있고");
    int shown = 0;
    float farthest = std::numeric_limits<float>::lowest();  // that the middle of her words goes right of his
    for (int frame = 0; frame < 90; ++frame) {
        place();
        Play(fmt::format("wait {}", Time::FrameSeconds));
        const BubbleSlot* said = TheaterManager::Instance().BubbleOf(goddess.actorIdx);
        if (!said) continue;
        const SceneObject& pop = *said->Object().Find("Pop");
        if (!pop.IsShown()) continue;
        ++shown;
        const Rect words = pop.GetInParents<Canvas>()->RectOf(*pop.Get<Widget>());
        // The canvas's middle is the screen's.
        const float his = eye.WorldToScreen(StageHero().Position()).x - ScreenSize.x / 2;
        farthest = std::max(farthest, words.Center().x - his);
    }
    EXPECT_GT(shown, 30) << "her lesson never showed";
    EXPECT_LT(farthest, 0) << "her words stand right of the hero, beside his head";
    if (std::getenv("LAYOUT_SHOTS")) Play("shot kr_words_by_her");
    LeaveStage();
}

// In the practice yard the goddess gives her longest lessons with the hero a step and a half beside her, at her
// either side, in both languages: her words, too wide to hang over her clear of him, leave his head seen, frame by
// frame.
TEST_F(ScreenLayout, TheGoddesssLessonBesideTheHeroLeavesHisHeadSeen) {
    constexpr float Beside = 1.5f;  // in world units, from her to him across the picture
    constexpr float Room = 40;      // over his head, in points, where his own words would stand
    for (const auto locale : Locales) {
        const char* tag = locale == GameDefine::Locale::KR ? "KR" : "EN";
        Launch(locale);
        EnterStage(100001);
        Play(
            "until scene Tutorial; until shown Window/SkipButton; tap Window/SkipButton; "
            "until gone Window/SkipButton; wait 12");
        AGoddessActor& goddess = *GameSceneManager::Instance().goddessActor;
        const AHeroActor& hero = StageHero();
        constexpr auto Head = static_cast<size_t>(GameDefine::EPartsType::Head);
        ASSERT_TRUE(hero.parts.size() > Head && hero.parts[Head]);
        const Camera& ui = *UIInGameManager::Instance().uiCamera;
        // The longest lines of the charge's, the loot's and the last yards' lessons.
        std::vector<std::string> lines;
        for (int line = 954109; line < 954132; ++line)
            lines.push_back(LocalPlayer::LocaleManager().GetLocaleString(line));
        std::ranges::sort(lines,
                          [](const std::string& inA, const std::string& inB) { return inA.size() > inB.size(); });
        lines.resize(4);
        int shown = 0;
        for (const std::string& line : lines)
            for (const float side : {-1.0f, 1.0f}) {
                const auto place = [&] {
                    Vec3 at = hero.Position() + Camera::Main()->Object().Right() * (side * Beside);
                    at.y = goddess.Object().Position().y;
                    goddess.Object().SetPosition(at);
                };
                place();
                TheaterManager::Instance().SimpleConversation(Camera::Main(), &goddess, line);
                int onHead = 0;
                for (int frame = 0; frame < 60; ++frame) {
                    place();
                    Play(fmt::format("wait {}", Time::FrameSeconds));
                    const BubbleSlot* said = TheaterManager::Instance().BubbleOf(goddess.actorIdx);
                    const SceneObject* pop = said ? said->Object().Find("Pop") : nullptr;
                    if (!pop || !pop->IsShown()) continue;
                    ++shown;
                    const Rect words = pop->GetInParents<Canvas>()->RectOf(*pop->Get<Widget>());
                    const std::optional<Rect> head = HeadOnScreen(hero, *Camera::Main(), ui, ui.Object());
                    ASSERT_TRUE(head);
                    const Rect over{Vec2{head->min.x, head->max.y}, Vec2{head->max.x, head->max.y + Room}};
                    if ((MeshClearance(*Camera::Main(), hero.parts[Head]->Object(), words) <= 0 ||
                         !words.Intersection(over).IsEmpty()) &&
                        ++onHead == 1 && std::getenv("LAYOUT_SHOTS"))
                        Play(fmt::format("shot lesson_over_head_{}_{}_{}", tag, side < 0 ? "left" : "right",
                                         line.size()));
                    if (frame == 40 && std::getenv("LAYOUT_SHOTS"))
                        Play(fmt::format("shot lesson_{}_{}_{}", tag, side < 0 ? "left" : "right", line.size()));
                }
                EXPECT_EQ(onHead, 0) << tag << ", she " << (side < 0 ? "left" : "right") << " of him: \"" << line
                                     << "\" lies over his head or the room over it, frames";
                TheaterManager::Instance().EndBubbleOf(goddess.actorIdx);
            }
        EXPECT_GT(shown, 200) << tag << ": her lessons were shown";
    }
}

// On a new account's first visit to the lobby's dungeon screen the goddess flies in after the hero from behind the
// stage panel: each line of her invitation shows only once she is in view, and stands over her head.
TEST_F(ScreenLayout, TheGoddessInvitesTheHeroOnceSheIsSeen) {
    Launch(GameDefine::Locale::KR);
    LocalPlayer::Account().theater[GameDefine::Theater::FirstLobby] = true;
    World::LoadScene("World");
    Play("until scene World; wait 4; until shown DungeonButton; tap DungeonButton");
    const AGoddessActor& goddess = *GameSceneManager::Instance().goddessActor;
    std::set<std::string> heard;
    float farthest = 0;  // between her words and her figure, in screen points
    driver.afterFrame = [&] {
        if (World::SceneName() != "World") return;
        const BubbleSlot* said = TheaterManager::Instance().BubbleOf(goddess.actorIdx);
        if (!said) return;
        const SceneObject& pop = *said->Object().Find("Pop");
        if (!pop.IsShown()) return;
        heard.insert(said->Object().GetInChildren<Label>()->PlainText());
        const Rect words = pop.GetInParents<Canvas>()->RectOf(*pop.Get<Widget>());
        farthest = std::max(farthest, MeshClearance(*Camera::Main(), goddess.Object(), words));
    };
    Play("until scene Tutorial");
    driver.afterFrame = nullptr;
    EXPECT_TRUE(heard.contains("잠깐!"));
    EXPECT_EQ(heard.size(), 4u);
    EXPECT_LT(farthest, 60) << "her words show away from her";
}

// The hero fights the crypt's first rooms, where the foes come in packs, in both languages: the foes' bars and names
// make room for each other and for the other foes' numbers, what anyone says reads clear of every other word and of
// his own numbers, and no word nor what anyone says lies over the battle screen's bars and buttons, frame by frame.
TEST_F(ScreenLayout, TheWordsOfACryptPackReadApartAndOffTheBars) {
    for (const auto locale : Locales) {
        EnterTheCrypt(locale);
        WatchAPack(locale, "crypt", "fight for 40", IsAboutReading);
        LeaveStage();
    }
}

// The frost caves' packs of big foes (vikings, penguins, witches) crowd round the hero, in both languages: the bar and
// name of one just behind another rise clear of his, never resting on it, frame by frame.
TEST_F(ScreenLayout, TheBarsOfTheFrostCavesPacksStandApart) {
    for (const auto locale : Locales) {
        Launch(locale);
        LocalPlayer::Account().theater[GameDefine::Theater::BuffStone] = true;
        EnterStage(3000);
        Play("until scene Dungeon_Frost; wait 0.5");
        WatchAPack(locale, "frost", "fight for 60", IsAboutRoom);
        LeaveStage();
    }
}

/// The letters of a shown damage number's lines, and the box of its critical mark when shown.
struct NumberParts {
    std::vector<std::pair<std::string, Rect>> texts;  // the number, the damage over time, the count and its word
    std::optional<Rect> mark;
};
NumberParts PartsOf(const UIDamageHud& inNumber) {
    NumberParts parts;
    for (const char* name : {"Label_Damage", "Label_AddDamage", "HitLabel", "HitLabel/Unit"}) {
        Label& label = *inNumber.Object().Find(name)->Get<Label>();
        if (label.Object().IsShown()) parts.texts.emplace_back(label.PlainText(), TextOnCanvas(label));
    }
    const SceneObject& mark = *inNumber.Object().Find("CriMark");
    if (mark.IsShown()) parts.mark = mark.GetInParents<Canvas>()->RectOf(*mark.Get<Widget>());
    return parts;
}

// The boss's numbers have one place on the screen, over the hero as he fights at the boss: when both are hit at once,
// each by several blows, one of them critical, and both take damage over time, the two numbers read apart from their
// pop to their fade, and so do the lines of each, in every arena.
TEST_F(ScreenLayout, TheBossAndTheHerosNumbersShownAtOnceReadApartInEveryArena) {
    constexpr float Apart = 6;
    const auto near = [](const Rect& inA, const Rect& inB, float inRoom) {
        return !Rect{inA.min - Vec2(inRoom), inA.max + Vec2(inRoom)}.Intersection(inB).IsEmpty();
    };
    const auto crosses = [&](const Rect& inA, const Rect& inB) { return near(inA, inB, -1); };
    Launch(GameDefine::Locale::KR);
    for (const int stage : {10000, 10001, 10002, 10003}) {
        const std::string scene = FightInArena(stage, "fight for 3; walk to boss");
        AMonsterActor* boss = LiveBoss();
        ASSERT_TRUE(boss) << scene;
        AHeroActor& hero = StageHero();
        // Wherever the fight has left the two, the boss is stilled and set back where he stood at the start, and the
        // hero stood against him, their bodies touching, facing him as he does when he strikes: on the way in from the
        // arena's entrance, then at his sides and his back. Each time the camera is let come to rest and the last
        // numbers fade first, so that the numbers pop where they would in any fight there.
        boss->SetPlayAI(false);
        Play("wait 3");  // for a blow under way, and the hero's stagger from it, to end
        const SceneObject* bossStart = World::FindObject("BossStart");
        const SceneObject* heroStart = World::FindObject("HeroStart");
        ASSERT_TRUE(bossStart && heroStart) << scene;
        const auto girth = [](const AAIActor& inActor) {
            const NavAgent& agent = *inActor.MyMovement()->MoveAgent();
            return agent.radius * agent.Object().WorldScale().x;
        };
        const Vec3 entrance = Normalized(Flat(heroStart->Position() - bossStart->Position()));
        const Rect bar = BoxOf("BossHp");
        for (const float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
            const std::string where = fmt::format("{} from {} degrees round", scene, turn);
            const Vec3 side = AngleAxis(turn, Axis::Up) * entrance;
            const Vec3 spot = bossStart->Position() + side * (girth(*boss) + girth(hero));
            boss->Object().SetPosition(bossStart->Position());
            boss->Object().SetRotation(LookRotation(side));
            hero.Object().SetPosition(spot);
            hero.Object().SetRotation(LookRotation(-side));
            const SceneObject& lens = Camera::Main()->Object();
            int restingFrames = 0;
            for (int frame = 0; frame < 600 && restingFrames < 30; ++frame) {
                const Vec3 before = lens.Position();
                Play("wait 0.016");
                const bool isNumberShown =
                    std::ranges::any_of(World::FindAll<UIDamageHud>(),
                                        [](const UIDamageHud* inNumber) { return inNumber->Object().IsShown(); });
                restingFrames = Distance(lens.Position(), before) < 1e-4f && !isNumberShown ? restingFrames + 1 : 0;
            }
            ASSERT_EQ(restingFrames, 30) << where << ": the camera or the fight's numbers do not come to rest";
            ASSERT_LT(Distance(hero.Position(), spot), 0.01f) << where << ": the hero is moved off his spot";
            ASSERT_LT(Distance(boss->Position(), bossStart->Position()), 0.01f)
                << where << ": the boss is moved off his";
            // A long fight's count on the boss; the hero, whose health runs to a few thousand, takes a flurry.
            for (int blow = 0; blow < 120; ++blow) Hub().DamageHit(boss, 90, GameDefine::Damage::Normal);
            Hub().DamageHit(boss, 4681, GameDefine::Damage::ElecticShock);
            Hub().DamageHit(boss, 1049, GameDefine::Damage::Cri);
            for (int blow = 0; blow < 6; ++blow) Hub().DamageHit(&hero, 150, GameDefine::Damage::Normal);
            Hub().DamageHit(&hero, 73, GameDefine::Damage::Burn);
            Hub().DamageHit(&hero, 320, GameDefine::Damage::Cri);
            int frames = 0;
            for (int frame = 0; frame < 90; ++frame) {
                Play("wait 0.016");
                std::vector<NumberParts> numbers;
                for (const UIDamageHud* number : World::FindAll<UIDamageHud>())
                    if (number->Object().IsShown() && (number->idx == boss->actorIdx || number->idx == hero.actorIdx))
                        numbers.push_back(PartsOf(*number));
                if (numbers.size() < 2) break;
                ++frames;
                for (size_t one = 0; one < numbers.size(); ++one) {
                    const auto& texts = numbers[one].texts;
                    for (size_t a = 0; a < texts.size(); ++a)
                        for (size_t b = a + 1; b < texts.size(); ++b)
                            if (a != 2 || b != 3) {  // but the count and its word, put beside it
                                EXPECT_FALSE(crosses(texts[a].second, texts[b].second))
                                    << where << " at frame " << frame << ": " << texts[a].first << " on "
                                    << texts[b].first;
                            }
                    // Its critical mark lies behind the number alone.
                    for (size_t a = 1; a < texts.size() && numbers[one].mark; ++a)
                        EXPECT_FALSE(crosses(texts[a].second, *numbers[one].mark))
                            << where << " at frame " << frame << ": its critical mark under " << texts[a].first;
                    // And it stays clear of the boss's bar.
                    for (const auto& [text, box] : texts)
                        EXPECT_FALSE(crosses(box, bar))
                            << where << " at frame " << frame << ": " << text << " under the bar";
                    for (size_t other = 0; other < numbers.size(); ++other) {
                        if (other == one) continue;
                        for (const auto& [text, box] : texts) {
                            for (const auto& [otherText, otherBox] : numbers[other].texts)
                                EXPECT_FALSE(near(box, otherBox, Apart))
                                    << where << " at frame " << frame << ": " << text << " by " << otherText;
                            if (numbers[other].mark) {
                                EXPECT_FALSE(crosses(box, *numbers[other].mark))
                                    << where << " at frame " << frame << ": a critical mark on " << text;
                            }
                        }
                    }
                }
            }
            EXPECT_GT(frames, 30) << where << ": the two numbers are shown together";
        }
        boss->SetPlayAI(true);
        LeaveStage();
    }
}

// The hero calls out a skill as he sets it off at the boss from the way in to the arena, where the boss stands small
// over the hero's head: the skill's name reads as his, clear of the boss's figure and of the ground at his feet where
// the skill bursts, in every arena and in both languages.
TEST_F(ScreenLayout, TheSkillNameTheHeroCallsOutAtAFarBossStandsOffTheBoss) {
    for (const auto locale : Locales) {
        Launch(locale);
        for (const int stage : {10000, 10001, 10002, 10003}) {
            const std::string scene = FightInArena(stage);
            AMonsterActor* boss = LiveBoss();
            ASSERT_TRUE(boss) << scene;
            boss->SetPlayAI(false);
            Play("wait 3");  // for a blow under way to end
            const SceneObject* bossStart = World::FindObject("BossStart");
            const SceneObject* heroStart = World::FindObject("HeroStart");
            ASSERT_TRUE(bossStart && heroStart) << scene;
            AHeroActor& hero = StageHero();
            const Vec3 entrance = Normalized(Flat(heroStart->Position() - bossStart->Position()));
            for (const float far : {12.0f, 20.0f, 34.0f}) {
                const std::string where =
                    fmt::format("{} {} from {} m", locale == GameDefine::Locale::KR ? "KR" : "EN", scene, far);
                boss->Object().SetPosition(bossStart->Position());
                boss->Object().SetRotation(LookRotation(entrance));
                hero.Object().SetPosition(bossStart->Position() + entrance * far);
                hero.Object().SetRotation(LookRotation(-entrance));
                Play("wait 2");  // the camera comes to rest behind him
                TheaterManager::Instance().SimpleConversation(Camera::Main(), &hero, "Fireball");
                int shown = 0, onHim = 0;
                for (int frame = 0; frame < 40; ++frame) {
                    Play(fmt::format("wait {}", Time::FrameSeconds));
                    for (const BubbleSlot* bubble : World::FindAll<BubbleSlot>()) {
                        if (!bubble->Object().IsShown() || bubble->idx != hero.actorIdx) continue;
                        const SceneObject& space = *bubble->Object().Parent();
                        const std::optional<Rect> said = bubble->Reach(space);
                        const std::optional<Rect> his = FigureOnScreen(*boss, *Camera::Main(), *Hub().uiCamera, space);
                        if (!said || !his) continue;
                        ++shown;
                        // His figure and the ground a tenth of his height under his feet.
                        const Rect ground{his->min - Vec2{0, his->Size().y / 10}, his->max};
                        onHim += !ground.Intersection(*said).IsEmpty();
                    }
                }
                EXPECT_GT(shown, 30) << where << ": the skill's name is shown";
                EXPECT_EQ(onHim, 0) << where << ": frames with the skill's name on the boss or at his feet";
                if (std::getenv("LAYOUT_SHOTS"))
                    Play(fmt::format("shot far_{}_{}_{}", locale == GameDefine::Locale::KR ? "kr" : "en", stage, far));
                Play("wait 2");
            }
            boss->SetPlayAI(true);
            if (StageHero().CurrentHp() <= 0) Play("until shown FailLobbyButton");  // felled by the arena's fire
            LeaveStage();
        }
    }
}

TEST_F(ScreenLayout, TheTutorialInBothLanguages) {
    for (const auto locale : Locales) {
        Launch(locale);
        EnterStage(100001);
        // Each yard's conversation read a line or two and then skipped, the goddess's lesson heard out, and the
        // hero on through the yard's portal; in the last, the door out and the pause window over it.
        constexpr const char* Talk =
            "until shown Window/SkipButton; wait 2.5; key Return; wait 2.5; "
            "tap Window/SkipButton; until gone Window/SkipButton; wait 8";
        Watch(locale, "tutorial",
              [&] {
                  Play(
                      fmt::format("until scene Tutorial; {0}; walk into Portal1; {0}; walk to AttackSpawn1; "
                                  "fight for 20; walk into Portal2; {0}; press SkillButton1; wait 1.5; release; "
                                  "wait 2; walk into Portal3; {0}; press SkillButton2; wait 1.6; release; wait 0.2",
                                  Talk));
                  // The chain: his leap lands him among the dummies, under their bars and numbers, his shout and
                  // the state word over him; all of it reads, and his face is seen, till he leaves the yard. A dummy
                  // he strikes is chilled now and then, as a frost blow chills him: the frostbite's notice over the
                  // short dummy reads clear of his number too.
                  int shown = 0, chilled = 0;
                  WatchWords(
                      locale, "chain yard", [&] { Play("key 3; wait 2; walk into Portal4"); },
                      [&] {
                          shown += IsShown("Label_Damage") && IsShown("ActorName");
                          if (++chilled % 40 != 1) return;
                          for (const UIDamageHud* number : World::FindAll<UIDamageHud>())
                              for (AMonsterActor* dummy : World::FindAll<AMonsterActor>())
                                  if (number->Object().IsShown() && number->idx == dummy->actorIdx)
                                      World::Find<UIInGameBuffInstancePool>()->BuffStart(*dummy,
                                                                                         GameDefine::Buff::FrostBite_1);
                      });
                  EXPECT_GT(shown, 10) << "the dummies' numbers and names are shown";
                  // The loot yard's pack: the foes' bars and names make room for each other, and the words keep
                  // off the screen's bars.
                  Play("wait 8");
                  WatchWords(
                      locale, "loot yard", [&] { Play("walk to RewardSpawn2; fight for 25"); }, {}, IsAboutRoom);
                  Play(
                      "walk into Portal5; wait 10; walk to LootSpawn1; fight for 15; walk into Portal6; "
                      "until shown LobbyButton; wait 4");
              },
              {"Words", "Line", "LobbyCaption", "Label_Damage"});
        EXPECT_EQ(World::Find<GameSceneTutoManager>()->tutoStep, GameSceneTutoManager::StepCount);  // the last yard
        Walk(locale, {{"tutorial's pause window", "tap PauseButton; until shown ResumeButton; wait 0.5"}});
        Play(
            "tap ResumeButton; until gone ResumeButton; tap LobbyButton; until shown OkButton; tap OkButton; "
            "until scene World; wait 1");
    }
}

// In the chain yard the hero's fire sets both dummies burning: each blow of it starts the burn anew, its notice over
// the dummy struck, while the burn's ticks and the blows add up in the numbers over them, and a burn ends now and
// then. A string of them drawn from a fixed seed, the hero walking from one dummy to the other: no notice lies over a
// number, its dummy's or the other's, nor any word over another's.
TEST_F(ScreenLayout, TheBurnsNoticesOverTheChainYardsDummiesLeaveTheirNumbersSeen) {
    Launch(GameDefine::Locale::KR);
    EnterStage(100001);
    constexpr const char* Talk =
        "until shown Window/SkipButton; wait 2.5; key Return; wait 2.5; "
        "tap Window/SkipButton; until gone Window/SkipButton; wait 8";
    Play(
        fmt::format("until scene Tutorial; {0}; walk into Portal1; {0}; walk to AttackSpawn1; fight for 20; "
                    "walk into Portal2; {0}; press SkillButton1; wait 1.5; release; wait 2; walk into Portal3; {0}; "
                    "press SkillButton2; wait 1.6; release; wait 0.2; walk to ChainSpawn1; wait 3",
                    Talk));
    std::vector<AMonsterActor*> dummies;
    for (AMonsterActor* monster : World::FindAll<AMonsterActor>())
        if (Distance(monster->Position(), StageHero().Position()) < 15) dummies.push_back(monster);
    ASSERT_EQ(dummies.size(), 2u);
    std::mt19937 dice(7);
    const auto draw = [&](int inFrom, int inTo) { return inFrom + static_cast<int>(dice() % (inTo - inFrom + 1)); };
    int together = 0;  // frames that show a notice and a number at once
    WatchWords(
        GameDefine::Locale::KR, "chain yard's burns",
        [&] {
            for (int step = 0; step < 600; ++step) {
                AMonsterActor* dummy = dummies[dice() % dummies.size()];
                switch (draw(0, 5)) {
                    case 0: Hub().StartBuff(dummy, GameDefine::Buff::Burn_1); break;
                    case 1: Hub().EndBuff(dummy, GameDefine::Buff::Burn_1); break;
                    case 2:  // a blow of fire on a dummy already burning
                        Hub().StartBuff(dummy, GameDefine::Buff::Burn_1);
                        Hub().DamageHit(dummy, draw(20, 49), GameDefine::Damage::Burn);
                        Hub().DamageHit(dummy, draw(200, 499), GameDefine::Damage::Normal);
                        break;
                    case 3: Hub().DamageHit(dummy, draw(20, 49), GameDefine::Damage::Burn); break;
                    default: {
                        const bool isCri = draw(0, 2) == 0;
                        Hub().DamageHit(dummy, draw(200, 499),
                                        isCri ? GameDefine::Damage::Cri : GameDefine::Damage::Normal);
                    }
                }
                Play(fmt::format("wait {}", 0.016 * draw(1, 20)));
                if (step % 50 == 49) Play(fmt::format("walk to ChainSpawn{}", 1 + step / 50 % 2));
            }
        },
        [&] {
            const auto isShown = [](const auto* inWord) { return inWord->Object().IsShown(); };
            together += std::ranges::any_of(World::FindAll<UIInGameBuffIntanceSlot>(), isShown) &&
                        std::ranges::any_of(World::FindAll<UIDamageHud>(), isShown);
        });
    EXPECT_GT(together, 1000) << "the notices and the numbers are shown together";
}

TEST_F(ScreenLayout, TheCraftStageInBothLanguages) {
    for (const auto locale : Locales) {
        Launch(locale);
        LocalPlayer::Account().monsterSummonCount = 5;
        LocalPlayer::Account().silverCubeCount = 1000;
        LocalPlayer::Account().theater.erase(GameDefine::Theater::Craft);  // a first visit in each language
        // The hero wears the tallest thing a player may put on his head, the sprout, so that his head in the talk
        // reaches as high as it can.
        constexpr int Sprout = 1021;
        if (!LocalPlayer::Account().accCollections.contains(Sprout)) LocalPlayer::Account().AddAccCollection(Sprout);
        LocalPlayer::Account().equipAcc[GameDefine::AccType::Head] = Sprout;
        EnterStage(100000);
        // The goddess tells what the stage is for, the hero fights what he summons, and the foes' level goes up.
        Watch(locale, "craft stage",
              [&] {
                  // The stage's title waits for the talk to end: its plate stands where the speakers do.
                  int titleUnderTalk = 0;
                  const std::function<void()> watchingAll = driver.afterFrame;
                  driver.afterFrame = [&] {
                      watchingAll();
                      titleUnderTalk += IsShown("SkipButton") && IsShown("StageNameAnim");
                  };
                  Play("until scene Craft; wait 2");
                  ASSERT_TRUE(IsShown("SkipButton")) << "the first visit's talk";
                  // The conversation's shade lies over the panel, yet both must read: its skip button stands clear
                  // of the panel, and with room to spare of the speakers, whose wings rise and fall as they float;
                  // the speakers, the goddess's halo and the hero's sprout and all, stay under the panel.
                  const Rect skip = BoxOf("SkipButton"), panel = BoxOf("MonsterCraft");
                  EXPECT_TRUE(skip.Intersection(panel).IsEmpty()) << "the skip button covers the craft panel";
                  float room = SpeakersClearance(skip), below = SpeakersClearance(panel);
                  // And the faces over the speakers stand clear of the speakers, the panel and its buttons.
                  EmotionsSeen faces;
                  const std::function<void()> watching = driver.afterFrame;
                  driver.afterFrame = [&] {
                      watching();
                      room = std::min(room, SpeakersClearance(skip));
                      below = std::min(below, SpeakersClearance(panel));
                      LookAtEmotions(faces, {{"the craft panel", panel}, {"the skip button", skip}});
                  };
                  Play("wait 1; key Return; wait 2.5");
                  for (int line = 0; line < 8 && IsShown("SkipButton"); ++line) Play("key Return; wait 1.5");
                  driver.afterFrame = watching;
                  EXPECT_GE(room, 24) << "the skip button crowds a speaker";
                  EXPECT_GE(below, 8) << "a speaker reaches over the craft panel, or stands right under it";
                  EXPECT_GT(faces.icons, 0) << "no face was shown in the talk";
                  EXPECT_GT(faces.room, 0) << "a face covers a speaker";
                  for (const std::string& box : faces.crossed) ADD_FAILURE() << "a face is drawn over " << box;
                  if (IsShown("SkipButton")) Play("tap Window/SkipButton; until gone Window/SkipButton");
                  driver.afterFrame = watchingAll;
                  EXPECT_EQ(titleUnderTalk, 0) << "the stage's title is shown under the talk";
                  Play("until shown StageNameLabel; wait 0.5");
                  EXPECT_TRUE(BoxOf("StageNameAnim", "Body").Intersection(panel).IsEmpty())
                      << "the stage's title covers the craft panel";
                  Play(
                      "until gone StageNameLabel; "
                      "tap SummonButton; wait 2; tap MonsterLevelUpButton; wait 2; tap MonsterLevelUpButton; "
                      "tap AutoButton; fight for 20");
              },
              {"MonsterLevelLabel", "RemainSummonCountLabel", "NeedCubeLabel", "Label_Damage", "ActorName"});
        Walk(locale, {{"craft stage's pause window", "tap PauseButton; until shown ResumeButton; wait 0.5"}});
        Play("tap ResumeButton; until gone ResumeButton; tap CraftLobbyButton; until scene World; wait 1");
    }
}

/// The battle screen's controls, each by its name and box: its buttons, the small map and the blessing's countdown,
/// on any canvas drawn but the conversation's own.
std::vector<std::pair<std::string, Rect>> Controls(const Canvas* inOwn) {
    std::vector<std::pair<std::string, Rect>> controls;
    for (const Canvas* canvas : Canvas::FrontToBack()) {
        bool isOwn = false;  // the conversation's shade has a canvas of its own below it
        for (const SceneObject* up = &canvas->Object(); up && !isOwn; up = up->Parent()) isOwn = up == &inOwn->Object();
        if (isOwn) continue;
        for (const Canvas::Entry& entry : canvas->ShownWidgets()) {
            const SceneObject& object = entry.widget->Object();
            const bool isControl = object.Get<Button>() || object.Get<UICustomButton>() || object.name == "MapTitle" ||
                                   object.name == "BuffRoot" ||
                                   (object.name == "Plate" && object.Parent() && object.Parent()->name == "MapRoot");
            if (isControl && object.IsShown()) controls.emplace_back(object.name, canvas->RectOf(*entry.widget));
        }
    }
    return controls;
}

/// The battle screen's controls that a box covers.
std::vector<std::string> ControlsUnder(const Rect& inBox, const Canvas* inOwn) {
    std::vector<std::string> covered;
    for (auto& [name, box] : Controls(inOwn))
        if (!inBox.Intersection(box).IsEmpty()) covered.push_back(std::move(name));
    return covered;
}

// In a practice yard's talk the two who talk stand clear of the controls that show round them, with a little room,
// over every frame of it as the goddess floats and beats her wings: in the chain yard's, where she stands farther right
// than in the others', her wing lay over the top of the button of the second skill. Neither comes up near the row of
// the talk's skip button at the top of the screen either: there her halo rose right under it, beside the button.
TEST_F(ScreenLayout, NothingOfThoseWhoTalkInAPracticeYardLiesOnAControlInBothLanguages) {
    constexpr float Room = 6;  // screen points
    for (const auto locale : Locales) {
        const char* const language = locale == GameDefine::Locale::KR ? "KR" : "EN";
        Launch(locale);
        EnterStage(100001);
        Play("until scene Tutorial");
        // From each yard's talk to the next yard's, as the layout of the place framed close is walked.
        const std::string reaches[] = {
            "",
            "walk into Portal1",
            "walk to AttackSpawn1; fight for 20; walk into Portal2",
            "press SkillButton1; wait 1.5; release; wait 2; walk into Portal3",
        };
        for (int yard = 1; yard <= 4; ++yard) {
            if (yard > 1) Play("tap Window/SkipButton; until gone Window/SkipButton; wait 8; " + reaches[yard - 1]);
            Play("until shown Window/SkipButton; wait 0.5");
            const Canvas* own = World::FindObject("SkipButton")->GetInParents<Canvas>();
            std::map<std::string, float> least;  // by who talks and the control
            // The row of the screen's top that the skip button stands in, across the whole width: the goddess's halo
            // came up right under it, beside the button.
            const Rect skip = BoxOf("SkipButton");
            const Rect skipRow{{-ScreenSize.x / 2, skip.min.y}, {ScreenSize.x / 2, ScreenSize.y / 2}};
            float skipRoom = SpeakersClearance(skipRow);
            const auto look = [&] {
                const SceneObject* eye = World::FindObject("SpeakerCamera");
                if (!eye || !eye->IsShown()) return;
                skipRoom = std::min(skipRoom, SpeakersClearance(skipRow));
                for (const auto& [control, box] : Controls(own))
                    for (const char* speaker : {"Speaker1", "Speaker2"}) {
                        const SceneObject* one = World::FindObject(speaker);
                        if (!one || !one->IsShown()) continue;
                        const float room = MeshClearance(*eye->Get<Camera>(), *one, box);
                        const std::string key = fmt::format("{} and {}", speaker, control);
                        least[key] = least.contains(key) ? std::min(least[key], room) : room;
                    }
            };
            const std::function<void()> watching = driver.afterFrame;
            driver.afterFrame = [&] {
                if (watching) watching();
                look();
            };
            Play("wait 1; key Return; wait 2.5");
            driver.afterFrame = watching;
            ASSERT_FALSE(least.empty()) << language << " yard " << yard << ": no control was seen by the talk";
            for (const auto& [pair, room] : least)
                EXPECT_GE(room, Room) << language << " yard " << yard << ": " << pair << " stand " << room << " apart";
            EXPECT_GE(skipRoom, 24) << language << " yard " << yard << ": a speaker reaches " << skipRoom
                                    << " under the foot of the skip button";
            if (std::getenv("LAYOUT_SHOTS")) Play(fmt::format("shot {}_talk_yard{}", language, yard));
        }
        Play(
            "tap Window/SkipButton; until gone Window/SkipButton; wait 1; tap LobbyButton; until shown OkButton; "
            "tap OkButton; until scene World; wait 1");
    }
}

TEST_F(ScreenLayout, AStagesTalkLeavesTheMapAndTheButtonsUncoveredInBothLanguages) {
    // The blessing stone's first talk in each dungeon, and the boss's in each arena, a line read and the next begun,
    // while the goddess floats up and down. The hero wears the tallest thing a player may put on his head, the
    // sprout, and the speakers, his sprout and all, keep clear of the bars and the purse's plates at the top left with
    // room between: its leaf touched the key plate's end.
    constexpr const char* TopLeftPanels[] = {"HpBar", "SteminaBar", "GoldLabelPlate", "KeyLabelPlate"};
    for (const auto locale : Locales) {
        Launch(locale);
        constexpr int Sprout = 1021;
        if (!LocalPlayer::Account().accCollections.contains(Sprout)) LocalPlayer::Account().AddAccCollection(Sprout);
        LocalPlayer::Account().equipAcc[GameDefine::AccType::Head] = Sprout;
        for (const int stage : {1000, 2000, 3000, 4000, 10000, 10001, 10002, 10003}) {
            const TStage& row = *LocalPlayer::TableManager().stageData.GetTable(stage);
            const std::string tag = fmt::format("{} {}", locale == GameDefine::Locale::KR ? "KR" : "EN", row.mapScene);
            LocalPlayer::Account().theater.erase(GameDefine::Theater::BuffStone);
            EnterStage(stage);
            Play(fmt::format("until scene {}; wait 4", row.mapScene));
            Play(stage < 10000 ? "walk to buff" : "down W; until shown Band; up W");
            Play("until shown Window/SkipButton; wait 1");
            const Rect skip = BoxOf("SkipButton");
            const Canvas* own = World::FindObject("SkipButton")->GetInParents<Canvas>();
            std::set<std::string> covered;
            float room = SpeakersClearance(skip);
            std::map<std::string, float> below;
            const auto underPanels = [&] {
                for (const char* panel : TopLeftPanels) {
                    const float clear = SpeakersClearance(BoxOf(panel));
                    below[panel] = below.contains(panel) ? std::min(below[panel], clear) : clear;
                }
            };
            underPanels();
            Watch(locale, row.mapScene.c_str(),
                  [&] {
                      const std::function<void()> watching = driver.afterFrame;
                      driver.afterFrame = [&] {
                          watching();
                          for (std::string& name : ControlsUnder(skip, own)) covered.insert(std::move(name));
                          room = std::min(room, SpeakersClearance(skip));
                          underPanels();
                      };
                      Play("wait 1; key Return; wait 2.5");
                      driver.afterFrame = watching;
                  },
                  {"SkipButton", "Line"});
            for (const std::string& name : covered) ADD_FAILURE() << tag << ": the skip button covers " << name;
            EXPECT_GE(room, 24) << tag << ": the skip button crowds a speaker";
            for (const auto& [panel, clear] : below)
                EXPECT_GE(clear, 8) << tag << ": a speaker reaches over " << panel << ", or stands right by it";
            if (std::getenv("LAYOUT_SHOTS"))
                Play(fmt::format("shot {}_talk_{}", locale == GameDefine::Locale::KR ? "kr" : "en", row.mapScene));
            LeaveStage();
        }
    }
}

namespace {

/// Which cells of a coarse grid over the screen a camera covers with the shown meshes below an object.
class ScreenCells {
public:
    static constexpr int Cell = 4;  // screen units on a side
    static constexpr int Columns = int(ScreenSize.x) / Cell, Rows = int(ScreenSize.y) / Cell;

    /// Alone, only what the object draws itself, not what the objects below it draw.
    void Cover(const Camera& inCamera, const SceneObject& inObject, bool inAlone = false) {
        std::vector<Vec3> seen;
        for (const MeshRenderer* renderer : inObject.GetAllInChildren<MeshRenderer>()) {
            if (!renderer->mesh || !renderer->Object().IsShown()) continue;
            if (inAlone && &renderer->Object() != &inObject) continue;
            const Mesh& mesh = *renderer->mesh;
            inCamera.WorldToScreen(mesh.vertices, renderer->Object().WorldMatrix(), seen);
            for (size_t corner = 0; corner + 2 < mesh.triangles.size(); corner += 3)
                Fill(seen[mesh.triangles[corner]], seen[mesh.triangles[corner + 1]], seen[mesh.triangles[corner + 2]]);
        }
    }
    bool At(int inColumn, int inRow) const {
        return inColumn >= 0 && inRow >= 0 && inColumn < Columns && inRow < Rows && cells[inRow * Columns + inColumn];
    }
    bool Near(int inColumn, int inRow, int inReach) const {
        for (int row = inRow - inReach; row <= inRow + inReach; ++row)
            for (int column = inColumn - inReach; column <= inColumn + inReach; ++column)
                if (At(column, row)) return true;
        return false;
    }
    /// From the leftmost covered column to the rightmost, in cells.
    int Width() const {
        const auto [low, high] = Extent();
        return high.x - low.x + 1;
    }
    /// The row halfway between the lowest covered row and the highest.
    int MiddleRow() const {
        const auto [low, high] = Extent();
        return (low.y + high.y) / 2;
    }
    bool ReachesTop() const { return Extent().second.y == Rows - 1; }

private:
    void Fill(const Vec3& inA, const Vec3& inB, const Vec3& inC) {
        if (inA.z <= 0 || inB.z <= 0 || inC.z <= 0) return;  // behind the lens
        const auto side = [](Vec2 inFrom, Vec2 inTo, Vec2 inPoint) {
            return (inTo.x - inFrom.x) * (inPoint.y - inFrom.y) - (inTo.y - inFrom.y) * (inPoint.x - inFrom.x);
        };
        const Vec2 a{inA}, b{inB}, c{inC};
        const float area = side(a, b, c);
        if (std::abs(area) < 1e-6f) return;
        const Vec2 low = glm::max(glm::min(glm::min(a, b), c) / float(Cell), Vec2{0});
        const Vec2 high = glm::min(glm::max(glm::max(a, b), c) / float(Cell), Vec2{Columns - 1, Rows - 1});
        for (int row = int(low.y); row <= int(high.y); ++row)
            for (int column = int(low.x); column <= int(high.x); ++column) {
                const Vec2 middle = (Vec2{column, row} + 0.5f) * float(Cell);
                const float u = side(b, c, middle) / area, v = side(c, a, middle) / area, w = side(a, b, middle) / area;
                if (u >= 0 && v >= 0 && w >= 0) cells[row * Columns + column] = true;
            }
    }

public:
    /// The lowest column and row covered, and the highest.
    std::pair<glm::ivec2, glm::ivec2> Extent() const {
        glm::ivec2 low{Columns, Rows}, high{-1};
        for (int row = 0; row < Rows; ++row)
            for (int column = 0; column < Columns; ++column)
                if (At(column, row)) low = glm::min(low, {column, row}), high = glm::max(high, {column, row});
        return {low, high};
    }

private:
    std::vector<bool> cells = std::vector<bool>(Columns * Rows);
};

/// How far the shown meshes below an object, or alone those of the object itself, reach from bottom to top in the
/// world.
float HeightOf(const SceneObject& inObject, bool inAlone = false) {
    float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
    for (const MeshRenderer* renderer : inObject.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh || !renderer->Object().IsShown()) continue;
        if (inAlone && &renderer->Object() != &inObject) continue;
        const Mat4 placement = renderer->Object().WorldMatrix();
        for (const Vec3& vertex : renderer->mesh->vertices) {
            const float y = (placement * Vec4(vertex, 1)).y;
            low = std::min(low, y), high = std::max(high, y);
        }
    }
    return high > low ? high - low : 0;
}

/// Fails for each piece of a place, as the backdrop's camera draws it, that stands out of the head of one of those
/// framed close, as their own camera draws them. What shows of a piece narrower than a head, round them, keeps off
/// the head's outline by a little, and so does each part of a piece drawn apart from the rest of it; what stands wider
/// than two heads, what rises out of the picture and what lies on the ground read as the room. A head is judged with
/// what is worn on it. The walls read as the room too, but for what one draws over the wall below it, such as a
/// banner, which is judged as a piece. A part named in the last list, or a part of one, may stand there: the place
/// means it to. Wide too, a piece is judged however wide it stands: a turning part's arm sweeps past a head on its
/// own, with the rest of it under a panel.
void ExpectNothingStandsOutOfAHead(const std::string& inPlace, const Camera& inFramingEye,
                                   const std::vector<const SceneObject*>& inFramed, const Camera& inBackdropEye,
                                   std::vector<const SceneObject*> inPieces,
                                   const std::vector<const SceneObject*>& inWalls = {},
                                   const std::set<std::string>& inMeant = {}, bool inWideToo = false) {
    inPieces.insert(inPieces.end(), inWalls.begin(), inWalls.end());
    constexpr int Reach = 2;             // cells, some 8 units on the screen
    constexpr float LowestStanding = 1;  // in the world: a floor, a rug or a bed of flowers lies lower
    ScreenCells framed;
    std::vector<std::pair<std::string, ScreenCells>> heads;
    for (const SceneObject* one : inFramed) {
        ASSERT_TRUE(one && one->IsShown()) << inPlace << ": one of those framed is not shown";
        framed.Cover(inFramingEye, *one);
        heads.emplace_back(one->name, ScreenCells{});
        heads.back().second.Cover(inFramingEye, *one->Find("Head"));
        // What he wears on his head and face reaches as far as his head does.
        for (const char* worn : {"AccHead", "AccHead2"})
            if (const SceneObject* socket = one->Find(worn)) heads.back().second.Cover(inFramingEye, *socket);
    }
    for (const SceneObject* piece : inPieces) {
        ASSERT_TRUE(piece) << inPlace << ": a piece is missing";
        const bool isWall = std::ranges::find(inWalls, piece) != inWalls.end();
        // A piece and each part of it drawn apart from the rest, such as a door in a wall; of a wall, which reads
        // as the room, only what it draws over what stands below it, such as a banner, as a piece of its own.
        std::vector<std::pair<const SceneObject*, bool>> parts;
        if (!isWall) parts.emplace_back(piece, false);
        for (const MeshRenderer* renderer : piece->GetAllInChildren<MeshRenderer>())
            if (&renderer->Object() != piece && !isWall) parts.emplace_back(&renderer->Object(), false);
        if (isWall && piece->Get<MeshRenderer>() && piece->GetAllInChildren<MeshRenderer>().size() > 1)
            parts.emplace_back(piece, true);
        for (const auto& [part, isAlone] : parts) {
            if (HeightOf(*part, isAlone) < LowestStanding) continue;  // it lies on the ground and reads as the ground
            const std::string path = part->Path() + "/";
            if (std::ranges::any_of(inMeant, [&](const std::string& inName) {
                    return path.find("/" + inName + "/") != std::string::npos;
                }))
                continue;
            ScreenCells cells;
            cells.Cover(inBackdropEye, *part, isAlone);
            if (cells.ReachesTop()) continue;
            for (const auto& [name, head] : heads) {
                if (cells.Width() >= 2 * head.Width() && !inWideToo) continue;
                // How near what shows of the part, over the head's middle, comes to the head, in cells.
                int nearest = Reach + 1;
                for (int row = head.MiddleRow(); row < ScreenCells::Rows; ++row)
                    for (int column = 0; column < ScreenCells::Columns; ++column)
                        if (cells.At(column, row) && !framed.At(column, row))
                            for (int reach = 0; reach < nearest; ++reach)
                                if (head.Near(column, row, reach)) nearest = reach;
                EXPECT_GT(nearest, Reach)
                    << inPlace << ": " << part->Path() << ", at " << part->Position().x << ", " << part->Position().z
                    << ", stands out of " << name << "'s head, " << nearest * ScreenCells::Cell << " apart";
            }
        }
    }
}

/// An object of the scene by its path from the first object named so.
const SceneObject* ObjectAt(std::string_view inPath) {
    const size_t slash = inPath.find('/');
    const SceneObject* first = World::FindObject(inPath.substr(0, slash));
    return first && slash != std::string_view::npos ? first->Find(inPath.substr(slash + 1)) : first;
}

/// The children of an object of the scene, each a piece of the place.
std::vector<const SceneObject*> PiecesOf(std::string_view inPath) {
    const SceneObject* root = ObjectAt(inPath);
    EXPECT_TRUE(root) << inPath << " is missing";
    return root ? std::vector<const SceneObject*>(root->Children().begin(), root->Children().end())
                : std::vector<const SceneObject*>{};
}

}  // namespace

// In a boss's talk, and in the last scene's, the room behind the two who talk stands clear of their heads: a jackal
// statue behind the hero's head had its black ears rise out of his hair, and a suit of armour's red plume sat on it.
// The walls, what stands wider than two heads and what rises out of the picture read as the room. The king who kneels
// behind the two in the last scene is a piece of it too: his crown met the speaking king's.
TEST_F(ScreenLayout, NoPieceOfABossArenaStandsOutOfASpeakersHead) {
    // The arena's dressing; in the last scene, the hall's, and the king himself as he kneels behind the two.
    const auto Backdrop = [](int inStage) {
        std::vector<const SceneObject*> pieces = PiecesOf(inStage == 10004 ? "Hall/Dressing" : "Arena/Dressing");
        if (inStage == 10004) pieces.push_back(World::FindObject("King"));
        return pieces;
    };
    Launch(GameDefine::Locale::EN);
    for (const int stage : {10000, 10001, 10002, 10003, 10004}) {
        const std::string scene = LocalPlayer::TableManager().stageData.GetTable(stage)->mapScene;
        EnterStage(stage);
        // Each boss's talk, in his arena, as it opens; the last scene's, in its hall, after the king is healed.
        if (stage == 10004)
            Play(
                "until scene Ending; until shown ▼; tap NextButton; until gone ▼; until shown ▼; tap NextButton; "
                "until gone ▼; until shown ▼");
        else
            Play(
                fmt::format("until scene {}; wait 4; down W; until shown Band; up W; "
                            "until shown Window/SkipButton; wait 1",
                            scene));
        ExpectNothingStandsOutOfAHead(scene, *World::FindObject("SpeakerCamera")->Get<Camera>(),
                                      {World::FindObject("Speaker1"), World::FindObject("Speaker2")}, *Camera::Main(),
                                      Backdrop(stage));
        if (stage != 10004) LeaveStage();  // the last scene has no way back but its own end
    }
}

// Wherever else a talk or a posed picture frames the hero or a speaker close, the place behind them stands clear of
// their heads too: the title's castle door rose out of the hero's hair like a hat, the lobby's fountain spout stood
// behind it, and the first practice yard's portal arch rose out of the goddess's halo. So do the banners on a yard's
// walls, which stood behind the hero's hair and between her halo and her hair, the straw targets that stand still
// through a yard's talk, whose hats stood out of her hair, in the ending's next-day talk the lamps of the court and the
// heartstone, however it turns, and on the lobby's screens the hero and the goddess who floats by him: a street lamp
// stood by her face on the growth screen.
TEST_F(ScreenLayout, NothingOfAPlaceFramedCloseStandsOutOfAHead) {
    const auto join = [](std::initializer_list<std::vector<const SceneObject*>> inLists) {
        std::vector<const SceneObject*> all;
        for (const auto& list : inLists) all.insert(all.end(), list.begin(), list.end());
        return all;
    };
    const auto talk = [&](const std::string& inPlace, const std::vector<const SceneObject*>& inPieces,
                          const std::vector<const SceneObject*>& inWalls = {}) {
        ExpectNothingStandsOutOfAHead(inPlace, *World::FindObject("SpeakerCamera")->Get<Camera>(),
                                      {World::FindObject("Speaker1"), World::FindObject("Speaker2")}, *Camera::Main(),
                                      inPieces, inWalls);
    };
    Launch(GameDefine::Locale::EN);
    LocalPlayer::Account().theater.clear();
    World::LoadScene("Title");
    Play("until scene Title; wait 1");
    ExpectNothingStandsOutOfAHead("title", *Camera::Main(), {World::FindObject("Knight")}, *Camera::Main(),
                                  join({PiecesOf("Dressing"), PiecesOf("Town"), {ObjectAt("Castle/Door")}}));
    const auto court = [&] {
        return join({PiecesOf("Court/Stations"),
                     PiecesOf("Court/Dressing"),
                     PiecesOf("Court/Town"),
                     {ObjectAt("Court/Town/Castle/Door")}});
    };
    // The lobby's first talk lies on a shade too deep for the court to show round the two: the menu's view after it.
    Play(
        "tap START; until scene World; until shown Window/SkipButton; wait 2; tap Window/SkipButton; "
        "until gone Window/SkipButton; until shown DungeonButton; wait 1");
    ExpectNothingStandsOutOfAHead("lobby", *Camera::Main(), {ObjectAt("HeroCarrier/Hero")}, *Camera::Main(), court());

    // Each other lobby screen's view of the court, once the hero has walked to his spot on it and the goddess who
    // floats beside him has caught up: both heads stand clear. The whirl fills the gate behind the hero on purpose
    // in the dungeon screen's views, his weapons' and skills' too, where he stands at the same spot before it. Its
    // first visit's talk and the help pages are taken as heard, and come back after. The hero wears the tallest thing
    // a player may put on his head, the sprout, so that his head reaches as high as it can.
    const auto heard = LocalPlayer::Account().theater;
    const auto helped = LocalPlayer::Account().isHelpPage;
    const auto worn = LocalPlayer::Account().equipAcc;
    LocalPlayer::Account().theater[GameDefine::Theater::Tutorial] = true;
    LocalPlayer::Account().isHelpPage.fill(true);
    constexpr int Sprout = 1021;
    if (!LocalPlayer::Account().accCollections.contains(Sprout)) LocalPlayer::Account().AddAccCollection(Sprout);
    LocalPlayer::Account().equipAcc[GameDefine::AccType::Head] = Sprout;
    GameSceneManager::Instance().heroActor->WearEquippedAcc();
    constexpr const char* Settles = "wait 5";
    const struct {
        const char* screen;
        const char* reach;  // from the one before
        std::set<std::string> meant = {};
    } screens[] = {
        {"dungeon", "tap DungeonButton; until shown EnterButton", {"Rift"}},
        {"weapons", "tap WeaponChangeButton", {"Rift"}},
        {"skills", "key Escape; until shown SkillChangeButton; tap SkillChangeButton", {"Rift"}},
        {"growth",
         "key Escape; until shown EnterButton; wait 1; key Escape; until shown BuildUpButton; tap BuildUpButton; "
         "until shown CraftButton"},
        {"skins", "tap LobbyButton; until shown ModelButton; tap ModelButton; until shown CustomButton"},
        {"part editor", "tap CustomButton"},
        {"accessories", "tap BuildBackButton; wait 1; tap AccessoryTab"},
    };
    // What turns in the court, such as the windmill's sails, is judged over its whole turn too: a sail swung out
    // from under the growth panel by the goddess's hair once in each of its sweeps.
    const auto faults = [] {
        return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    };
    for (const auto& [screen, reach, meant] : screens) {
        Play(fmt::format("{}; {}", reach, Settles));
        const std::vector<const SceneObject*> framed = {ObjectAt("HeroCarrier/Hero"),
                                                        &GameSceneManager::Instance().goddessActor->Object()};
        const std::string place = fmt::format("lobby's {}", screen);
        ExpectNothingStandsOutOfAHead(place, *Camera::Main(), framed, *Camera::Main(), court(), {}, meant);
        for (const SceneObject* piece : court())
            for (const TweenRotation* turn : piece->GetAllInChildren<TweenRotation>()) {
                SceneObject& part = turn->Object();
                const Quat was = part.LocalRotation();
                // Its turn in 72 steps, 5 degrees each on a whole turn, up to the first step that stands out.
                const int faultsBefore = faults();
                constexpr int Steps = 72;
                for (int step = 0; step < Steps && faults() == faultsBefore; ++step) {
                    part.SetLocalRotation(Euler(turn->from + (turn->to - turn->from) * (float(step) / Steps)));
                    ExpectNothingStandsOutOfAHead(fmt::format("{}, {} turned {}/{}", place, part.Path(), step, Steps),
                                                  *Camera::Main(), framed, *Camera::Main(), {&part}, {}, meant, true);
                }
                part.SetLocalRotation(was);
            }
    }
    LocalPlayer::Account().theater = heard;
    LocalPlayer::Account().isHelpPage = helped;
    LocalPlayer::Account().equipAcc = worn;

    // Each practice yard's talk as it opens, in the four yards that open with one: all that stands in the yard and
    // round it, the banners on its walls, the foes who stand still through the talk, and its way out where it stands
    // open already.
    EnterStage(100001);
    const auto yard = [&](int inYard) {
        const std::string name = fmt::format("Yards/Yard{}", inYard);
        std::vector<const SceneObject*> pieces = join({PiecesOf(name + "/Dressing"), PiecesOf(name + "/Outside")});
        for (const AMonsterActor* foe : World::FindAll<AMonsterActor>())
            if (foe->Object().IsShown()) pieces.push_back(&foe->Object());
        for (const SceneObject* piece : ObjectAt(name)->Children())
            if (piece->Get<MeshRenderer>() || !piece->GetAllInChildren<MeshRenderer>().empty())
                if (!std::set<std::string>{"Paving", "Walls", "Dressing", "Outside"}.contains(piece->name))
                    pieces.push_back(piece);
        if (const SceneObject* way = World::FindObject(fmt::format("Portal{}", inYard))) pieces.push_back(way);
        if (std::getenv("LAYOUT_SHOTS")) Play(fmt::format("shot talk_yard{}", inYard));
        talk(fmt::format("yard {}", inYard), pieces, PiecesOf(name + "/Walls"));
    };
    constexpr const char* Opens = "until shown Window/SkipButton; wait 1";
    constexpr const char* Ends = "tap Window/SkipButton; until gone Window/SkipButton; wait 8";
    Play(fmt::format("until scene Tutorial; {}", Opens));
    yard(1);
    Play(fmt::format("{}; walk into Portal1; {}", Ends, Opens));
    yard(2);
    Play(fmt::format("{}; walk to AttackSpawn1; fight for 20; walk into Portal2; {}", Ends, Opens));
    yard(3);
    Play(fmt::format("{}; press SkillButton1; wait 1.5; release; wait 2; walk into Portal3; {}", Ends, Opens));
    yard(4);
    Play(fmt::format("{}; tap LobbyButton; until shown OkButton; tap OkButton; until scene World; wait 1", Ends));

    // The craft yard's first talk.
    EnterStage(100000);
    Play(fmt::format("until scene Craft; {}", Opens));
    talk("craft yard", join({PiecesOf("Yard/Dressing"), PiecesOf("Yard/Outside")}));

    // The ending's next-day talk, each line of it once the court has come up round the two, with the heartstone over
    // the fountain judged where it turns widest to the court's view and at either end of its bob.
    Play("tap Window/SkipButton; until gone Window/SkipButton; wait 1");
    EnterStage(10004);
    Play("until scene Ending");
    for (int look = 0; look < 600 && !(IsShown("Day") && IsShown("Speaker1")); ++look)
        Play(IsShown("Hint") ? "tap NextButton; until gone Hint" : "wait 0.2");
    ASSERT_TRUE(IsShown("Day") && IsShown("Speaker1")) << "the next day's talk never came";
    Play("wait 1.5");  // as the black over the court fades
    const Camera& dayView = *ObjectAt("Day/View")->Get<Camera>();
    SceneObject& heart = *World::FindObject("Day")->Find("Heartstone/Heart");
    const std::vector<const SceneObject*> place =
        join({PiecesOf("Day/Court/Stations"), PiecesOf("Day/Court/Dressing"), PiecesOf("Day/Court/Town")});
    // The goddess floats up and down as she talks: each line is looked at a few times over her rise and fall, up to
    // the first look that finds a fault.
    const int faultsBefore = faults();
    for (int line = 1, look = 0; faults() == faultsBefore; ++look) {
        if (look == 6) {
            Play("tap NextButton; until gone Hint; wait 1");
            if (!IsShown("Speaker1")) break;
            Play("until shown Hint");
            ++line, look = 0;
        } else
            Play(look == 0 ? "until shown Hint" : "wait 0.3");
        float widest = 0;
        for (int width = 0, angle = 0; angle < 360; angle += 5) {
            heart.SetLocalRotation(Euler({0, float(angle), 0}));
            ScreenCells cells;
            cells.Cover(dayView, heart);
            if (cells.Width() > width) width = cells.Width(), widest = float(angle);
        }
        heart.SetLocalRotation(Euler({0, widest, 0}));
        for (const float bob : {-0.25f, 0.25f}) {
            heart.SetLocalPosition({0, bob, 0});
            ExpectNothingStandsOutOfAHead(
                fmt::format("next day, line {}, the heartstone {}", line, bob < 0 ? "low" : "high"),
                *World::FindObject("SpeakerCamera")->Get<Camera>(),
                {World::FindObject("Speaker1"), World::FindObject("Speaker2")}, dayView, place);
        }
    }
}

// In the last scene's talks no figure of the hall stands between the two who talk or over them, at every line of
// them: the hall's own hero, seen from behind in the middle of it, stood at their shoulders as a second hero, beside
// the hall's king as the talk's king spoke. What shows of the hall's figures round the two lies aside of them or
// under the talk's window; one hidden behind one of the two is not seen.
TEST_F(ScreenLayout, NoFigureOfTheLastScenesHallStandsBetweenOrOverItsSpeakers) {
    for (const auto locale : Locales) {
        const char* const language = locale == GameDefine::Locale::KR ? "KR" : "EN";
        Launch(locale);
        EnterStage(10004);
        Play("until scene Ending");
        int lines = 0;
        for (int look = 0; look < 600 && !IsShown("LobbyButton"); ++look) {
            if (!IsShown("Hint")) {
                Play("wait 0.2");
                continue;
            }
            // In the night's dark, and in a line's black, the hall is not seen.
            if (!IsShown("Night") && !IsShown("Window/Shade/Cover") && IsShown("Speaker1")) {
                ++lines;
                const Camera& eye = *World::FindObject("SpeakerCamera")->Get<Camera>();
                ScreenCells framed;
                for (const char* speaker : {"Speaker1", "Speaker2"}) framed.Cover(eye, *World::FindObject(speaker));
                const auto [low, high] = framed.Extent();
                for (const char* name : {"Kid", "King", "Lumi"}) {
                    ScreenCells figure;
                    figure.Cover(*Camera::Main(), *World::FindObject(name));
                    int shown = 0;
                    glm::ivec2 from{ScreenCells::Columns, ScreenCells::Rows}, to{-1};
                    for (int row = low.y; row < ScreenCells::Rows; ++row)
                        for (int column = low.x; column <= high.x; ++column)
                            if (figure.At(column, row) && !framed.At(column, row))
                                ++shown, from = glm::min(from, {column, row}), to = glm::max(to, {column, row});
                    EXPECT_EQ(shown, 0) << fmt::format(
                        "{} line {}: the hall's {} shows between or over the two who talk, {} cells from ({}, {}) to "
                        "({}, {}); they stand from ({}, {}) to ({}, {})",
                        language, lines, name, shown, from.x, from.y, to.x, to.y, low.x, low.y, high.x, high.y);
                }
            }
            Play("tap NextButton; until gone Hint");
        }
        EXPECT_GE(lines, 20) << language << ": the hall's talks";
        ASSERT_TRUE(IsShown("LobbyButton")) << language << ": the end never came";
        Play("tap LobbyButton; until scene World; wait 1");
    }
}

// The crypt's blessing stone lies by the stair: the hero reaches it, and its talk opens, while the stage's title is
// still up. The title goes down under the talk and comes back whole once it is over.
TEST_F(ScreenLayout, ATalkOpenedOverTheStagesTitleTakesItDownTillTheTalkEnds) {
    Launch(GameDefine::Locale::EN);
    LocalPlayer::Account().theater.erase(GameDefine::Theater::BuffStone);
    EnterStage(1000);
    int titleUnderTalk = 0;
    bool wasTitleUp = false;
    driver.afterFrame = [&] {
        wasTitleUp |= IsShown("StageNameAnim");
        titleUnderTalk += IsShown("SkipButton") && IsShown("StageNameAnim");
    };
    Play("until scene Dungeon_Crypt; until shown StageNameLabel; walk to buff; until shown Window/SkipButton");
    ASSERT_TRUE(wasTitleUp);
    Play("wait 2; tap Window/SkipButton; until gone Window/SkipButton");
    driver.afterFrame = nullptr;
    EXPECT_EQ(titleUnderTalk, 0) << "the stage's title is shown under the talk";
    Play("until shown StageNameLabel; until gone StageNameLabel");
    LeaveStage();
}

// The battle screen is drawn over what the actors say; the panels in its top right corner cut none of it. The goddess
// answers a skill pressed too soon from under the relic button, from under the small map and from the middle of the
// screen beside the hero, where her words hang right over her as ever.
TEST_F(ScreenLayout, WhatIsSaidUnderTheCornersPanelsKeepsClearOfThemInEveryDungeon) {
    const struct {
        const char* where;
        Vec2 spot;     // the speaker's point, in interface units
        bool isAbove;  // the words stand right over it
    } spots[] = {{"under the relic button", {330, 40}, false},
                 {"under the small map", {420, 200}, false},
                 {"mid-screen", {-300, 0}, true}};
    for (const auto locale : Locales) {
        Launch(locale);
        LocalPlayer::Account().theater[GameDefine::Theater::BuffStone] = true;
        for (const int stage : {1000, 2000, 3000, 4000}) {
            const std::string& scene = LocalPlayer::TableManager().stageData.GetTable(stage)->mapScene;
            EnterStage(stage);
            Play(fmt::format("until scene {}; wait 4", scene));
            LocalPlayer::Run().relicItems[GameDefine::RelicItem::RecoveryHp] = true;  // and the relic button shows
            Hub().UpdateHeroInform();
            AGoddessActor& goddess = *GameSceneManager::Instance().goddessActor;
            const Ref<SceneObject> pivot = goddess.hudTransform;
            SceneObject& spot = SceneObject::Create("Spot");
            goddess.hudTransform = &spot;
            for (const auto& [where, place, isAbove] : spots) {
                const std::string tag =
                    fmt::format("{} {} {}: ", locale == GameDefine::Locale::KR ? "KR" : "EN", scene, where);
                const Camera& eye = *Camera::Main();
                const float distance = eye.WorldToScreen(StageHero().Object().Position()).z;
                spot.SetPosition(eye.ScreenToWorld({place.x + ScreenSize.x / 2, place.y + ScreenSize.y / 2, distance}));
                TheaterManager::Instance().SimpleConversation(Camera::Main(), &goddess,
                                                              LocalPlayer::LocaleManager().GetLocaleString(958101));
                const SceneObject* pop = nullptr;
                for (const BubbleSlot* bubble : World::FindAll<BubbleSlot>())
                    if (bubble->Object().IsShown() && bubble->idx == goddess.actorIdx)
                        pop = bubble->Object().Find("Pop");
                ASSERT_TRUE(pop) << tag;
                std::set<std::string> cut;
                float drift = 0;  // of the words from over her
                driver.afterFrame = [&] {
                    if (!pop->IsShown()) return;
                    const Rect words = pop->GetInParents<Canvas>()->RectOf(*pop->Get<Widget>());
                    for (const auto& [name, box] :
                         {std::pair{"small map", BoxOf("MapRoot", "Plate")},
                          {"map's title", TextOnCanvas(*World::FindObject("MapTitle")->Get<Label>())},
                          {"relic button", BoxOf("RelicListButton")},
                          {"pause button", BoxOf("PauseButton")}})
                        if (!words.Intersection(box).IsEmpty()) cut.insert(name);
                    drift = std::max(drift, std::abs(words.Center().x - place.x));
                };
                Play("wait 0.5");
                if (std::getenv("LAYOUT_SHOTS")) {
                    std::string file =
                        fmt::format("{}_words_{}_{}", locale == GameDefine::Locale::KR ? "kr" : "en", scene, where);
                    std::ranges::replace(file, ' ', '_');
                    Play("shot " + file);
                }
                Play("wait 2");  // to the end of her words
                driver.afterFrame = nullptr;
                for (const std::string& name : cut) ADD_FAILURE() << tag << "the " << name << " cuts her words";
                if (isAbove) {
                    EXPECT_LE(drift, 2) << tag << "her words leave the place over her";
                }
            }
            goddess.hudTransform = pivot;
            spot.Destroy();
            LeaveStage();
        }
    }
}

/// Of the screen above the talk's box, the share of the pixels that are all but black.
double DarkShareAboveTheTalk() {
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    constexpr Vec2i Size{1280, 720};
    constexpr int AboveTheBox = 500;  // rows from the top
    Renderer renderer(false);
    const std::vector<Color32> pixels = renderer.Capture(Size, 0);
    int dark = 0;
    for (int y = 0; y < AboveTheBox; ++y)
        for (int x = 0; x < Size.x; ++x) {
            const Color32 pixel = pixels[size_t(y * Size.x + x)];
            dark += std::max({pixel.r, pixel.g, pixel.b}) < 24;
        }
    return double(dark) / (AboveTheBox * Size.x);
}

TEST_F(ScreenLayout, TheIntroAndTheEndingInBothLanguages) {
    constexpr const char* Skip =
        "until shown Window/SkipButton; wait 1.5; tap Window/SkipButton; until gone Window/SkipButton";
    for (const auto locale : Locales) {
        Launch(locale);
        World::LoadScene("Intro");
        // What the kid says as the portal pulls him in floats clear of his hair, however the pull lifts him.
        float room = std::numeric_limits<float>::max();
        const auto watchBubbles = [&] {
            for (const UISimpleConversationSlot* bubble : World::FindAll<UISimpleConversationSlot>()) {
                const SceneObject* pop = bubble->Object().Find("Pop");
                if (!bubble->Object().IsShown() || !pop || !pop->IsShown() || !Camera::Main()) continue;
                const Rect plate = pop->GetInParents<Canvas>()->RectOf(*pop->Get<Widget>());
                for (const AActorBase* actor : World::FindAll<AActorBase>())
                    if (actor->actorIdx == bubble->idx)
                        room = std::min(room, MeshClearance(*Camera::Main(), actor->Object(), plate));
            }
        };
        Watch(locale, "intro",
              [&] {
                  const std::function<void()> watching = driver.afterFrame;
                  driver.afterFrame = [&] {
                      watching();
                      watchBubbles();
                  };
                  Play(fmt::format("until scene Intro; {0}; {0}; {0}; until scene Title", Skip));
                  driver.afterFrame = watching;
              },
              {"Line", "Words"});
        EXPECT_GE(room, 8) << (locale == GameDefine::Locale::KR ? "KR" : "EN") << " intro: a bubble crowds its speaker";
        EnterStage(10004);
        // The last scene's lines cannot be skipped: each is tapped on, up to the end's own screen. The next day's
        // talk, the one that the kid and the goddess hold after the night has fallen, stands in a lit place: above
        // the talk's box hardly a pixel is left of the night's black once the place has come up round them.
        std::optional<double> darkShare;
        Watch(locale, "ending",
              [&] {
                  Play("until scene Ending");
                  for (int look = 0; look < 600 && !IsShown("LobbyButton"); ++look) {
                      if (!darkShare && IsShown("Night") && IsShown("Speaker1")) {
                          Play("wait 2");
                          darkShare = DarkShareAboveTheTalk();
                      }
                      Play(IsShown("Hint") ? "tap NextButton; until gone Hint" : "wait 0.2");
                  }
                  Play("until shown LobbyButton; wait 1");
              },
              {"Line", "Title"});
        ASSERT_TRUE(darkShare) << "the next day's talk never came";
        EXPECT_LT(*darkShare, 0.02) << (locale == GameDefine::Locale::KR ? "KR" : "EN")
                                    << " ending: the next day's talk is held in the dark";
        Walk(locale, {{"the end", "wait 1"}});
        Play("tap LobbyButton; until scene World; wait 1");
    }
}

// A boss fight on one seed plays as it did, frame by frame, after a fight on another seed in the same process: where
// the hero and the boss stand and where the meter over the boss's head is put.
TEST_F(ScreenLayout, ABossFightPlaysAsItDidAfterAnother) {
    const auto fight = [&](uint64_t inSeed) {
        StartTheFight(inSeed);
        Launch(GameDefine::Locale::KR);
        EnterStage(10000);
        Play("until scene Boss_Crypt");
        std::vector<std::string> frames;
        driver.afterFrame = [&] {
            const AActorBase* boss = StageTools::StageBoss();
            const SceneObject* meter = World::FindObject("BossMeterHud/Meter");
            const Vec3 meterAt = meter && meter->IsShown() ? meter->Position() : Vec3();
            frames.push_back(fmt::format("frame {}: hero at {} {}, boss at {} {}, meter at {} {}", frames.size(),
                                         StageHero().Position().x, StageHero().Position().z,
                                         boss ? boss->Position().x : 0.0f, boss ? boss->Position().z : 0.0f, meterAt.x,
                                         meterAt.y));
        };
        Play("fight until shown BossHp; fight for 5");
        driver.afterFrame = nullptr;
        LeaveStage();
        return frames;
    };
    const std::vector<std::string> alone = fight(5);
    fight(2);
    const std::vector<std::string> after = fight(5);
    ASSERT_GT(alone.size(), 600u);
    const auto [was, is] = std::ranges::mismatch(alone, after);
    EXPECT_TRUE(was == alone.end() && is == after.end())
        << (was != alone.end() ? *was : "the end") << " alone; after another, "
        << (is != after.end() ? *is : "the end");
}

}  // namespace

// The hero takes the blessing at the stone beside the start of the forge and of the frost's second floor, in both
// languages, as the floor's title fades, and fights on: the notices that come down stand clear of what the goddess
// says, of her figure (but for the moment she takes to glide out from under one) and of the title, frame by frame.
TEST_F(ScreenLayout, TheBlessingsNoticeStandsClearOfTheGoddessAndTheTitle) {
    int spokeUnder = 0, titledUnder = 0;  // frames in which she speaks, or the title shows, under a notice
    for (const auto locale : Locales)
        for (const auto& [stage, seed] : {std::pair{4000, 1}, {3001, 1}}) {
            StartTheFight(seed);
            Launch(locale);
            const std::string fight =
                fmt::format("{} stage {} seed {}", locale == GameDefine::Locale::KR ? "KR" : "EN", stage, seed);
            // She glides out from under a notice as it comes down, or as he takes her under it: in a fifth of a second.
            constexpr int GlideFrames = 12;
            int banner = 0, spoke = 0, onBubble = 0, onHer = 0, underFor = 0, titled = 0, onTitle = 0;
            driver.afterFrame = [&] {
                // The banners across the stage, at their whole height as they open.
                const std::vector<Rect> bands = UIDialog::Instance().StageBandsShown();
                if (bands.empty()) {
                    underFor = 0;
                    return;
                }
                ++banner;
                const auto isOnABand = [&](const Rect& inBox) {
                    return std::ranges::any_of(
                        bands, [&](const Rect& inBand) { return !inBand.Intersection(inBox).IsEmpty(); });
                };
                const AGoddessActor* goddess = GameSceneManager::Instance().goddessActor;
                bool isShot = false;
                if (goddess && TheaterManager::IsInit())
                    if (const BubbleSlot* bubble = TheaterManager::Instance().BubbleOf(goddess->actorIdx))
                        if (const SceneObject* pop = bubble->Object().Find("Pop"); pop && pop->Get<Widget>())
                            if (++spoke; isOnABand(pop->GetInParents<Canvas>()->RectOf(*pop->Get<Widget>())))
                                ++onBubble, isShot = true;
                if (goddess && Camera::Main() && goddess->bodyTransform &&
                    std::ranges::any_of(bands, [&](const Rect& inBand) {
                        return MeshClearance(*Camera::Main(), *goddess->bodyTransform, inBand) <= 0;
                    }))
                    isShot |= ++underFor > GlideFrames;
                else
                    underFor = 0;
                onHer = std::max(onHer, underFor);
                if (const SceneObject* title = World::FindObject("StageNameAnim");
                    title && (title = title->Find("Body")) && title->IsShown() && ++titled)
                    if (const Widget* body = title->Get<Widget>();
                        body && isOnABand(title->GetInParents<Canvas>()->RectOf(*body)))
                        ++onTitle, isShot = true;
                if (isShot && std::getenv("LAYOUT_SHOTS") && Time::FrameSerial() % 8 == 0)
                    Window::SavePicture(
                        fmt::format("{}/band_{}_{}.png", std::getenv("LAYOUT_SHOTS"), fight, Time::FrameSerial()));
            };
            EnterStage(stage);
            Play(fmt::format(
                "until scene {}; wait 1; walk to buff; until shown Window/SkipButton; wait 1; tap Window/SkipButton; "
                "until shown BuffStoneButton; tap BuffStoneButton; "
                "until shown CloseVideo; until gone CloseVideo; fight for 30",
                LocalPlayer::TableManager().stageData.GetTable(stage)->mapScene));
            driver.afterFrame = nullptr;
            spokeUnder += spoke;
            titledUnder += titled;
            EXPECT_GT(banner, 60) << fight << ": the blessing's notice is shown";
            EXPECT_EQ(onBubble, 0) << fight << ": what the goddess says lies on the notice's band";
            EXPECT_LE(onHer, GlideFrames) << fight << ": the notice's band lies over the goddess, frames in a row";
            EXPECT_EQ(onTitle, 0) << fight << ": the notice's band lies over the floor's title";
            LeaveStage();
        }
    EXPECT_GT(spokeUnder, 0) << "the goddess speaks while a notice is shown";
    EXPECT_GT(titledUnder, 0) << "a floor's title shows while a notice is shown";
}

/// Frame by frame while a band shows over the goddess (`inBand`, none once it has gone), with nothing more done after
/// each frame: it shows over 60 frames, and her body lies under it no more than `inGlideFrames` frames in a row. A
/// picture now and then of her hidden there. `inWhat` names the band in the failures.
void ExpectSheGlidesOutFromUnder(PlayDriver& ioDriver, const AGoddessActor& inGoddess, int inGlideFrames,
                                 const std::function<std::optional<Rect>()>& inBand, const std::string& inShot,
                                 const std::string& inWhat) {
    int underFor = 0, longest = 0, shown = 0;
    for (int frame = 0; frame < 240; ++frame) {
        ioDriver.Run(fmt::format("wait {}", Time::FrameSeconds));
        const std::optional<Rect> band = inBand();
        if (!band) break;
        ++shown;
        underFor = MeshClearance(*Camera::Main(), *inGoddess.bodyTransform, *band) <= 0 ? underFor + 1 : 0;
        longest = std::max(longest, underFor);
        if (underFor > inGlideFrames && std::getenv("LAYOUT_SHOTS") && frame % 8 == 0)
            Window::SavePicture(fmt::format("{}/{}_{}.png", std::getenv("LAYOUT_SHOTS"), inShot, frame));
    }
    ioDriver.afterFrame = nullptr;
    EXPECT_GT(shown, 60) << inWhat << " is shown";
    EXPECT_LE(longest, inGlideFrames) << inWhat << " lies over the goddess, frames in a row";
}

// The goddess trails the hero up the picture, where the plate of a relic found comes down over the fight: her body
// glides out from under it as it swells in, from under its very middle within half a second, and keeps off it while it
// shows; the plate keeps its place, in both languages.
TEST_F(ScreenLayout, TheGoddessGlidesOutFromUnderTheFoundItemsPlate) {
    constexpr int GlideFrames = 30;
    for (const auto locale : Locales) {
        const char* tag = locale == GameDefine::Locale::KR ? "KR" : "EN";
        EnterTheCrypt(locale);
        // The plate's place, once it has swollen in whole.
        Play("drop 8; until shown BattleItemName; wait 0.5");
        const Rect plate = BoxOf("BattleItemRoot", "Body");
        Play("until gone BattleItemName; wait 0.5");
        AGoddessActor& goddess = *GameSceneManager::Instance().goddessActor;
        const auto hangUnder = HangerOf(goddess);
        // She hangs under the plate's middle.
        driver.afterFrame = [&] { hangUnder(plate.Center() + ScreenSize / 2.0f); };
        Play("wait 1");
        ASSERT_LE(MeshClearance(*Camera::Main(), *goddess.bodyTransform, plate), 0)
            << tag << ": with no plate shown, her body lies where it would be";
        Play("drop 8; until shown BattleItemName");
        ExpectSheGlidesOutFromUnder(
            driver, goddess, GlideFrames,
            [&]() -> std::optional<Rect> {
                if (!IsShown("BattleItemName")) return std::nullopt;
                EXPECT_EQ(BoxOf("BattleItemRoot", "Body").Center(), plate.Center()) << tag << ": the plate moved";
                return plate;
            },
            fmt::format("plate_{}", tag), fmt::format("{}: the plate", tag));
        LeaveStage();
    }
}

// The hero fights through the forge's first floor with the bot, in both languages, calling out his skills: the names
// he calls out stand over his head, or beside it where they keep off another's, never over his face, frame by frame.
TEST_F(ScreenLayout, TheSkillsTheHeroCallsOutLeaveHisFaceSeen) {
    int called = 0;  // frames in which he calls one out
    for (const auto locale : Locales) {
        StartTheFight(1);
        Launch(locale);
        LocalPlayer::Account().theater[GameDefine::Theater::BuffStone] = true;
        const char* tag = locale == GameDefine::Locale::KR ? "KR" : "EN";
        std::map<std::string, int> onFace;
        bool isOn = false;
        driver.afterFrame = [&] {
            if (!GameSceneManager::IsInit() || !GameSceneManager::Instance().heroActor) return;
            const AHeroActor& hero = StageHero();
            constexpr auto Head = static_cast<size_t>(GameDefine::EPartsType::Head);
            const BubbleSlot* bubble =
                TheaterManager::IsInit() ? TheaterManager::Instance().BubbleOf(hero.actorIdx) : nullptr;
            const SceneObject* pop = bubble ? bubble->Object().Find("Pop") : nullptr;
            const auto* words = pop ? pop->GetInChildren<Label>() : nullptr;
            const bool wasOn = std::exchange(isOn, false);
            if (!words || !pop->IsShown() || hero.parts.size() <= Head || !hero.parts[Head] || !Camera::Main()) return;
            ++called;
            const Rect box = pop->GetInParents<Canvas>()->RectOf(*pop->Get<Widget>());
            isOn = MeshClearance(*Camera::Main(), hero.parts[Head]->Object(), box) <= 0;
            // Two frames in a row: in one he may have turned his head under words placed before his clip stepped.
            if (!isOn || !wasOn) return;
            if (++onFace[words->PlainText()] == 2 && std::getenv("LAYOUT_SHOTS"))
                Window::SavePicture(
                    fmt::format("{}/called_{}_{}.png", std::getenv("LAYOUT_SHOTS"), tag, Time::FrameSerial()));
        };
        EnterStage(4000);
        Play("until scene " + LocalPlayer::TableManager().stageData.GetTable(4000)->mapScene + "; fight for 40");
        driver.afterFrame = nullptr;
        for (const auto& [word, frames] : onFace)
            ADD_FAILURE() << tag << ": \"" << word << "\" lies over his face in " << frames << " frames";
        LeaveStage();
    }
    EXPECT_GT(called, 120) << "he calls out his skills";
}

namespace {

/// The goddess, her bubble, its pop and the words in it, as far as each is there in this frame.
struct HerWords {
    const AGoddessActor* goddess = nullptr;
    const BubbleSlot* bubble = nullptr;
    const SceneObject* pop = nullptr;
    const Label* words = nullptr;
};

HerWords HerWordsNow() {
    HerWords her;
    her.goddess = GameSceneManager::IsInit() ? GameSceneManager::Instance().goddessActor.Get() : nullptr;
    her.bubble =
        her.goddess && TheaterManager::IsInit() ? TheaterManager::Instance().BubbleOf(her.goddess->actorIdx) : nullptr;
    her.pop = her.bubble ? her.bubble->Object().Find("Pop") : nullptr;
    her.words = her.pop ? her.pop->GetInChildren<Label>() : nullptr;
    return her;
}

}  // namespace

// The hero presses his skills with no stamina as the frost's second floor and the forge's first open, in both
// languages: what the goddess says back stands clear of the floor's title, its rules too, frame by frame; once the
// title has gone it comes back down to her head at a glide rather than drop there at once. Under a notice over her
// it goes over the band or under it from the frame it pops up, never from one to the other, and never on her own
// face; taken down under it, it goes back up to her head at a glide once the notice has gone, rather than leap there.
TEST_F(ScreenLayout, TheGoddessSpeaksClearOfTheFloorsTitle) {
    int spoke = 0;                  // frames in which she speaks as the title shows
    constexpr float MostDrop = 20;  // down in a frame, as she flies and at a glide
    constexpr float MostRise = 20;  // and up
    for (const auto locale : Locales)
        for (const int stage : {3001, 4000}) {
            StartTheFight(1);
            Launch(locale);
            LocalPlayer::Account().theater[GameDefine::Theater::BuffStone] = true;
            const std::string fight = fmt::format("{} stage {}", locale == GameDefine::Locale::KR ? "KR" : "EN", stage);
            int onTitle = 0, dropped = 0;  // frames in which what she says drops at once, the title gone
            int rose = 0;                  // and rises at once, a notice over her gone
            std::optional<std::pair<std::string, float>> said;  // her line, and its height the frame before
            driver.afterFrame = [&] {
                const SceneObject* title = World::FindObject("StageNameAnim");
                const auto [goddess, bubble, pop, words] = HerWordsNow();
                if (!pop || !pop->IsShown() || !words) {
                    said.reset();
                    return;
                }
                // Her words as they stand: at her head, or over the title, and from one to the other at a glide.
                const float height = bubble->Object().LocalPosition().y;
                if (said && said->first == words->PlainText() && said->second - height > MostDrop &&
                    ++dropped % 4 == 1 && std::getenv("LAYOUT_SHOTS"))
                    Window::SavePicture(
                        fmt::format("{}/drop_{}_{}.png", std::getenv("LAYOUT_SHOTS"), fight, Time::FrameSerial()));
                if (said && said->first == words->PlainText() && height - said->second > MostRise && ++rose % 4 == 1 &&
                    std::getenv("LAYOUT_SHOTS"))
                    Window::SavePicture(
                        fmt::format("{}/rise_{}_{}.png", std::getenv("LAYOUT_SHOTS"), fight, Time::FrameSerial()));
                said = {words->PlainText(), height};
                if (!title || !title->IsShown() || !(title = title->Find("Body")) || !pop->Get<Widget>()) return;
                ++spoke;
                // The band at its whole height, from rule to rule.
                Rect band;
                for (const Widget* part : title->GetAllInChildren<Widget>())
                    if (const Rect box = part->Object().GetInParents<Canvas>()->RectOf(*part); band.IsEmpty())
                        band = box;
                    else
                        band = {glm::min(band.min, box.min), glm::max(band.max, box.max)};
                const Vec3 swell = title->LocalScale();
                if (swell.y > 0) {
                    const Vec2 half = band.Size() / Vec2{swell} / 2.0f;
                    band = {band.Center() - half, band.Center() + half};
                }
                if (band.Intersection(pop->GetInParents<Canvas>()->RectOf(*pop->Get<Widget>())).IsEmpty()) return;
                if (++onTitle % 8 == 1 && std::getenv("LAYOUT_SHOTS"))
                    Window::SavePicture(
                        fmt::format("{}/title_{}_{}.png", std::getenv("LAYOUT_SHOTS"), fight, Time::FrameSerial()));
            };
            EnterStage(stage);
            Play(
                fmt::format("until scene {}; until shown StageNameLabel; key K; wait 0.5; key K; wait 0.5; key K; "
                            "wait 0.5; key K; until gone StageNameLabel; wait 1",
                            LocalPlayer::TableManager().stageData.GetTable(stage)->mapScene));
            // Then a notice over her as she speaks, her head's point just under its band, her body clear of it: her
            // words over her head stand on its lower half, or under its middle, and go over it or under it at once.
            // Under it, they would lie on her face: beside her head then, or over the band. Once the notice has gone
            // they come back to her head at a glide.
            AGoddessActor& goddess = *GameSceneManager::Instance().goddessActor;
            const auto hangUnder = HangerOf(goddess);
            constexpr auto Head = static_cast<size_t>(GameDefine::EPartsType::Head);
            ASSERT_GT(goddess.parts.size(), Head) << fight << ": she has a head";
            for (const float below : {10.0f, 30.0f}) {
                UIDialog::Instance().ShowInGameSlideMessage(952602);
                Play("until shown PlayBanner/Message; wait 0.3");
                const Rect band = BoxOf("PlayBanner", "Band");
                const Vec2 under = Vec2{band.Center().x, band.min.y - below} + ScreenSize / 2.0f;
                hangUnder(under);
                TheaterManager::Instance().SimpleConversation(
                    Camera::Main(), &goddess, LocalPlayer::LocaleManager().TranslateText("스킬 쿨타임중이야"));
                int onFace = 0;  // frames in which her words lie on her face
                for (int frame = 0; frame < 240 && (frame < 60 || IsShown("PlayBanner/Message")); ++frame) {
                    hangUnder(under);
                    Play(fmt::format("wait {}", Time::FrameSeconds));
                    const BubbleSlot* bubble = TheaterManager::Instance().BubbleOf(goddess.actorIdx);
                    const SceneObject* pop = bubble ? bubble->Object().Find("Pop") : nullptr;
                    if (!pop || !pop->IsShown() || !pop->Get<Widget>() || !goddess.parts[Head]) continue;
                    const Rect box = pop->GetInParents<Canvas>()->RectOf(*pop->Get<Widget>());
                    if (MeshClearance(*Camera::Main(), goddess.parts[Head]->Object(), box) <= 0 && ++onFace % 8 == 1 &&
                        std::getenv("LAYOUT_SHOTS"))
                        Window::SavePicture(fmt::format("{}/on_her_face_{}_{}.png", std::getenv("LAYOUT_SHOTS"), fight,
                                                        Time::FrameSerial()));
                }
                EXPECT_EQ(onFace, 0) << fight << ", " << below << " under the band: frames in which what she says "
                                     << "lies on her face";
                Play("until gone PlayBanner/Message; wait 1");
            }
            Play("wait 1");
            driver.afterFrame = nullptr;
            EXPECT_EQ(onTitle, 0) << fight << ": what the goddess says lies on the floor's title, frames";
            EXPECT_EQ(dropped, 0) << fight << ": frames in which what she says drops at once";
            EXPECT_EQ(rose, 0) << fight << ": frames in which what she says rises at once";
            LeaveStage();
        }
    EXPECT_GT(spoke, 60) << "the goddess speaks as the title shows";
}

// The goddess speaks as the hero leaps under her words, on the frost's second floor, in both languages: she answers his
// leap called again while it cools, and speaks as he leaps in place and to either side. His figure rises into her words
// and comes down again, she flies along beside him: her words make room for him and what he calls out, and leave his
// face and hers seen, frame by frame.
TEST_F(ScreenLayout, TheGoddesssWordsLeaveTheFacesSeenAsTheHeroLeapsUnderThem) {
    constexpr auto Head = static_cast<size_t>(GameDefine::EPartsType::Head);
    int spoke = 0;  // frames in which she speaks as he leaps
    for (const auto locale : Locales)
        for (const int stage : {3001}) {
            StartTheFight(1);
            Launch(locale);
            LocalPlayer::Account().theater[GameDefine::Theater::BuffStone] = true;
            const std::string fight = fmt::format("{} stage {}", locale == GameDefine::Locale::KR ? "KR" : "EN", stage);
            EnterStage(stage);
            Play(fmt::format("until scene {}; until shown StageNameLabel; until gone StageNameLabel; wait 1",
                             LocalPlayer::TableManager().stageData.GetTable(stage)->mapScene));
            int onFace = 0, onHers = 0, overHim = 0;
            bool wasOnFace = false, wasOnHers = false;
            driver.afterFrame = [&] {
                const auto [goddess, bubble, pop, words] = HerWordsNow();
                const bool onFaceWas = std::exchange(wasOnFace, false), onHersWas = std::exchange(wasOnHers, false);
                if (!pop || !pop->IsShown() || !words || !pop->Get<Widget>() || !Camera::Main()) return;
                ++spoke;
                const auto shot = [&](std::string_view inWhat) {
                    if (std::getenv("LAYOUT_SHOTS"))
                        Window::SavePicture(fmt::format("{}/leap_{}_{}_{}.png", std::getenv("LAYOUT_SHOTS"), inWhat,
                                                        fight, Time::FrameSerial()));
                };
                const Rect box = pop->GetInParents<Canvas>()->RectOf(*pop->Get<Widget>());
                // Two frames in a row: in one a head may have turned under words placed before its clip stepped.
                const AHeroActor& hero = StageHero();
                wasOnFace = hero.parts.size() > Head && hero.parts[Head] &&
                            MeshClearance(*Camera::Main(), hero.parts[Head]->Object(), box) <= 0;
                if (wasOnFace && onFaceWas && ++onFace % 4 == 1) shot("his_face");
                wasOnHers = goddess->parts.size() > Head && goddess->parts[Head] &&
                            MeshClearance(*Camera::Main(), goddess->parts[Head]->Object(), box) <= 0;
                if (wasOnHers && onHersWas && ++onHers % 4 == 1) shot("her_face");
                // Never over his head and what he calls out there, away from over or under her own head: there they
                // read as his.
                const Camera& uiCamera = *UIInGameManager::Instance().uiCamera;
                std::optional<Rect> his = FigureOnScreen(hero, *Camera::Main(), uiCamera, uiCamera.Object());
                const std::optional<Rect> her = HeadOnScreen(*goddess, *Camera::Main(), uiCamera, uiCamera.Object());
                if (const BubbleSlot* called = TheaterManager::Instance().BubbleOf(hero.actorIdx); his && called)
                    if (const std::optional<Rect> name = called->Reach(uiCamera.Object()))
                        his = Rect{glm::min(his->min, name->min), glm::max(his->max, name->max)};
                if (his && her && box.min.y >= his->min.y + his->Size().y / 2 && box.min.x < his->max.x &&
                    box.max.x > his->min.x && (her->Center().x < box.min.x || her->Center().x > box.max.x) &&
                    ++overHim % 4 == 1)
                    shot("over_him");
            };
            // His leap, then again while it cools: she answers as he flies. Then she speaks as he leaps in place and
            // to either side, on the way out and on the way back.
            for (const char* leap :
                 {"key 3; wait 0.2; key 3", "key 3", "down A; wait 0.2; key 3", "down D; wait 0.2; key 3", "key 3"}) {
                // Rested, and his skills cooled.
                StageHero().unitSkill->currentStemina = StageHero().unitSkill->maxStemina;
                for (const SkillPtr& skill : StageHero().unitSkill->GetSkillDataByType(GameDefine::SkillType::Skill))
                    skill->currentCoolTime = skill->coolTime;
                if (std::string_view(leap) != "key 3; wait 0.2; key 3")
                    TheaterManager::Instance().SimpleConversation(
                        Camera::Main(), GameSceneManager::Instance().goddessActor,
                        LocalPlayer::LocaleManager().TranslateText("스킬 쿨타임중이야"));
                Play(fmt::format("wait 0.2; {}; wait 1.2; up A; up D; wait 0.5", leap));
            }
            driver.afterFrame = nullptr;
            EXPECT_EQ(onFace, 0) << fight << ": frames in which her words lie on his face";
            EXPECT_EQ(onHers, 0) << fight << ": frames in which her words lie on her face";
            EXPECT_EQ(overHim, 0) << fight << ": frames in which her words stand over him, away from her head";
            LeaveStage();
        }
    EXPECT_GT(spoke, 200) << "she speaks as he leaps";
}

// The hero fights the desert's boss, whose body stands over his head, in both languages: the skills he calls out
// stand beside his head, off the boss's face, not under his feet where the boss stands near, within some ten units,
// and his head apart from the boss's leaves room beside it: there they read as nobody's. Farther off the boss is seen
// smaller, and they keep off his whole figure as before. Wherever they stand, they keep off his own face, even as he
// dashes or leaps.
TEST_F(ScreenLayout, TheSkillsTheHeroCallsOutByTheBossStandBesideHisHead) {
    int called = 0;  // frames in which he calls one out
    for (const auto locale : Locales)
        for (const uint64_t seed : {1, 2, 3}) {
            StartTheFight(seed);
            Launch(locale);
            const std::string fight = fmt::format("{} seed {}", locale == GameDefine::Locale::KR ? "KR" : "EN", seed);
            FightInArena(10001);
            std::map<std::string, int> under, onFace, onHisFace;
            std::set<std::string> was;  // what lay wrong in the frame before
            driver.afterFrame = [&] {
                const AHeroActor& hero = StageHero();
                const AActorBase* boss = StageTools::StageBoss();
                constexpr auto Head = static_cast<size_t>(GameDefine::EPartsType::Head);
                const BubbleSlot* bubble =
                    TheaterManager::IsInit() ? TheaterManager::Instance().BubbleOf(hero.actorIdx) : nullptr;
                const SceneObject* pop = bubble ? bubble->Object().Find("Pop") : nullptr;
                const auto* words = pop ? pop->GetInChildren<Label>() : nullptr;
                std::set<std::string> is;
                const auto wrong = [&](std::map<std::string, int>& inFrames, std::string_view inWhere) {
                    const std::string key = fmt::format("{}: \"{}\" {}", fight, words->PlainText(), inWhere);
                    is.insert(key);
                    // Two frames in a row: in one a head may have turned under words placed before its clip stepped.
                    if (was.contains(key) && ++inFrames[key] == 1 && std::getenv("LAYOUT_SHOTS"))
                        Window::SavePicture(fmt::format("{}/by_boss_{}_{}.png", std::getenv("LAYOUT_SHOTS"),
                                                        inWhere.substr(inWhere.rfind(' ') + 1), Time::FrameSerial()));
                };
                if (words && pop->IsShown() && boss && !boss->IsDie() && hero.parts.size() > Head && hero.parts[Head] &&
                    boss->parts.size() > Head && boss->parts[Head] && Camera::Main()) {
                    ++called;
                    const Rect box = pop->GetInParents<Canvas>()->RectOf(*pop->Get<Widget>());
                    // Under his feet only where his head is lost in the boss's, which leaves no room beside it.
                    const Camera& uiCamera = *UIInGameManager::Instance().uiCamera;
                    const std::optional<Rect> his = HeadOnScreen(hero, *Camera::Main(), uiCamera, uiCamera.Object());
                    const std::optional<Rect> bosss = HeadOnScreen(*boss, *Camera::Main(), uiCamera, uiCamera.Object());
                    const float feet = Camera::Main()->WorldToScreen(hero.Position()).y - ScreenSize.y / 2;
                    const bool isNear = Distance(Flat(boss->Position()), Flat(hero.Position())) < 10;
                    if (box.max.y < feet && isNear && his && bosss && his->Intersection(*bosss).IsEmpty())
                        wrong(under, "under his feet");
                    if (MeshClearance(*Camera::Main(), boss->parts[Head]->Object(), box) <= 0)
                        wrong(onFace, "over the boss's face");
                    // Nor on his own face, as he dashes or leaps under it.
                    if (his && !his->Intersection(box).IsEmpty()) wrong(onHisFace, "over his face");
                }
                was = std::move(is);
            };
            Play("fight for 30");
            driver.afterFrame = nullptr;
            for (const auto* frames : {&under, &onFace, &onHisFace})
                for (const auto& [word, count] : *frames) ADD_FAILURE() << word << " in " << count + 1 << " frames";
            LeaveStage();
        }
    EXPECT_GT(called, 120) << "he calls out his skills by the boss";
}

// A notice comes down as the frost's second floor opens, while its title shows, in both languages: it stands under
// the title, and once the title has gone it goes back up to its place at the top for the rest of its time. It fades
// out where it stands and in again at the top, never drawn between, where the hero stands: no frame shows its band on
// a face. Both banners across the stage: the play banner's and the lobby's in its stage shape.
TEST_F(ScreenLayout, ANoticeKeptUnderTheFloorsTitleGoesBackUpOnceItHasGone) {
    constexpr int GlideFrames = 40;  // at most, from its low place to the top, some two thirds of a second
    for (const auto locale : Locales)
        for (const std::string banner : {"PlayBanner", "LobbyBanner"}) {
            StartTheFight(1);
            Launch(locale);
            LocalPlayer::Account().theater[GameDefine::Theater::BuffStone] = true;
            const std::string fight = fmt::format("{} {}", locale == GameDefine::Locale::KR ? "KR" : "EN", banner);
            const auto show = [&] {
                if (banner == "PlayBanner")
                    UIDialog::Instance().ShowInGameSlideMessage(952602);
                else
                    UIDialog::Instance().ShowSlideMessage(958122);
            };
            EnterStage(3001);
            Play(fmt::format("until scene {}; until shown StageNameLabel; wait 1.6",
                             LocalPlayer::TableManager().stageData.GetTable(3001)->mapScene));
            show();
            std::optional<float> under;  // the band's middle while the title shows
            std::vector<float> after;    // and frame by frame once it has gone, how much of it is drawn
            std::vector<float> drawn;
            int onFace = 0;  // frames in which its band, drawn, lies on a face
            driver.afterFrame = [&] {
                const SceneObject* root = World::FindObject(banner);
                if (!root || !root->IsShown() || !root->Find("Message") || !root->Find("Message")->IsShown()) return;
                const float middle = BoxOf(banner, "Band").Center().y;
                if (IsShown("StageNameLabel")) {
                    under = middle;
                    return;
                }
                after.push_back(middle);
                drawn.push_back(root->Get<Widget>() ? root->Get<Widget>()->Alpha() : 1.0f);
                if (drawn.back() <= 0) return;
                for (const Rect& band : UIDialog::Instance().StageBandsShown())
                    for (const Rect& face : FacesUnderTheBanners())
                        if (!band.Intersection(face).IsEmpty() && ++onFace % 4 == 1 && std::getenv("LAYOUT_SHOTS"))
                            Window::SavePicture(fmt::format("{}/rise_{}_{}.png", std::getenv("LAYOUT_SHOTS"), fight,
                                                            Time::FrameSerial()));
            };
            // Till its time is out: faded out on its way up, it is gone from sight for a few frames.
            for (int frame = 0; frame < 600 && World::FindObject(banner); ++frame)
                Play(fmt::format("wait {}", Time::FrameSeconds));
            driver.afterFrame = nullptr;
            // Its place at the top, where it comes down with no title shown.
            show();
            Play(fmt::format("until shown {}/Message; wait 0.3", banner));
            const float top = BoxOf(banner, "Band").Center().y;
            Play(fmt::format("until gone {}/Message", banner));
            ASSERT_TRUE(under) << fight << ": the notice shows with the title";
            ASSERT_GT(top - *under, 20) << fight << ": the notice stands under the title";
            ASSERT_GT(after.size(), size_t{GlideFrames}) << fight << ": the notice outlasts the title";
            const auto back = std::ranges::find_if(after, [&](float inMiddle) { return inMiddle >= top - 0.5f; });
            EXPECT_LE(back - after.begin(), GlideFrames) << fight << ": frames before it is back at the top";
            EXPECT_TRUE(std::all_of(back, after.end(), [&](float inMiddle) { return inMiddle >= top - 0.5f; }))
                << fight << ": it leaves the top again";
            EXPECT_EQ(onFace, 0) << fight << ": frames in which its band lies on a face on its way up";
            for (size_t i = 0; i < after.size(); ++i) {
                EXPECT_TRUE(std::abs(after[i] - *under) < 0.5f || std::abs(after[i] - top) < 0.5f)
                    << fight << ": it stands between its low place and the top, frame " << i;
                if (i > 0 && std::abs(after[i] - after[i - 1]) >= 0.5f) {
                    EXPECT_LE(drawn[i], 0.0f) << fight << ": it jumps up while drawn, frame " << i;
                }
            }
            LeaveStage();
        }
}

// The goddess hangs under the middle of the crypt's first floor's title as it shows, at the hero's height, as where
// he walks down the picture away from her: she glides out from under its band within half a second and keeps off it
// while it shows, in both languages.
TEST_F(ScreenLayout, TheGoddessGlidesOutFromUnderTheFloorsTitle) {
    constexpr int GlideFrames = 30;
    for (const auto locale : Locales) {
        const char* tag = locale == GameDefine::Locale::KR ? "KR" : "EN";
        Launch(locale);
        LocalPlayer::Account().theater[GameDefine::Theater::BuffStone] = true;
        EnterStage(1000);
        Play("until scene Dungeon_Crypt; until shown StageNameLabel; wait 0.6");
        const UIInGameStageName* title = World::Find<UIInGameStageName>();
        ASSERT_TRUE(title);
        const Camera& uiCamera = *Hub().uiCamera;
        const std::optional<Rect> settled = title->BandIn(uiCamera.Object());
        ASSERT_TRUE(settled) << tag << ": the title shows";
        AGoddessActor& goddess = *GameSceneManager::Instance().goddessActor;
        const auto hangUnder = HangerOf(goddess);
        int pinned = 0;
        driver.afterFrame = [&] {
            if (++pinned <= 6) hangUnder(settled->Center() + ScreenSize / 2.0f);
        };
        Play("wait 0.1");
        ASSERT_LE(MeshClearance(*Camera::Main(), *goddess.bodyTransform, *settled), 0)
            << tag << ": her body lies under the title";
        ExpectSheGlidesOutFromUnder(
            driver, goddess, GlideFrames,
            [&]() -> std::optional<Rect> {
                return IsShown("StageNameLabel") ? title->BandIn(uiCamera.Object()) : std::nullopt;
            },
            fmt::format("title_under_{}", tag), fmt::format("{}: the title", tag));
        LeaveStage();
    }
}

// The passives on offer after a level stand down the screen's left, where the goddess trails the hero as he walks right
// or falls: her body glides out from under them within half a second, as it does from the panels above them.
TEST_F(ScreenLayout, TheGoddessGlidesOutFromUnderThePassivesOnOffer) {
    constexpr int GlideFrames = 30;
    EnterTheCrypt(GameDefine::Locale::EN);
    Play("wait 3");
    DungeonData& run = LocalPlayer::Run();
    run.remainPassivePoint = 1;
    run.SetRandomPassiveType();
    World::Find<UIHeroPassiveManager>()->ShowRandomPassive();
    Play("until shown PassiveOffer3; wait 0.5");
    Rect offer = BoxOf("RandomPassiveRoot", "CaptionPlate");
    for (const char* slot : {"PassiveOffer1", "PassiveOffer2", "PassiveOffer3"}) {
        const Rect box = BoxOf(slot);
        offer.min = glm::min(offer.min, box.min), offer.max = glm::max(offer.max, box.max);
    }
    AGoddessActor& goddess = *GameSceneManager::Instance().goddessActor;
    const auto hangUnder = HangerOf(goddess);
    int pinned = 0;
    driver.afterFrame = [&] {
        if (++pinned <= 6) hangUnder(offer.Center() + ScreenSize / 2.0f);
    };
    Play("wait 0.1");
    ASSERT_LE(MeshClearance(*Camera::Main(), *goddess.bodyTransform, offer), 0) << "her body lies under the offer";
    ExpectSheGlidesOutFromUnder(
        driver, goddess, GlideFrames,
        [&]() -> std::optional<Rect> { return IsShown("PassiveOffer3") ? std::optional{offer} : std::nullopt; },
        "passives_offered", "the offer");
}
