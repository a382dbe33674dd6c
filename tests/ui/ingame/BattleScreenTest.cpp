#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "actors/AHeroActor.h"
#include "actors/AMonsterActor.h"
#include "actors/combat/ActorSkillBase.h"
#include "data/LocalPlayer.h"
#include "data/StaticFunction.h"
#include "data/dialog/UIDialog.h"
#include "engine/Engine.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/Renderer.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchRouter.h"
#include "stages/GameSceneManager.h"
#include "stages/StageBuilder.h"
#include "stages/theater/BubblePool.h"
#include "stages/theater/TheaterManager.h"
#include "tests/FreshWorld.h"
#include "tests/play/driver/PlaySteps.h"
#include "tests/ui/ScreenLayout.h"
#include "ui/ingame/RunningStage.h"
#include "ui/ingame/UIInGameAllyHud.h"
#include "ui/ingame/UIInGameEnemyHud.h"
#include "ui/ingame/UIInGameManager.h"
#include "ui/ingame/bars/UIActorHpHud.h"
#include "ui/ingame/floating/UIDamageHud.h"
#include "ui/ingame/floating/UIHealHud.h"
#include "ui/ingame/floating/UIInGameBuffInstancePool.h"
#include "ui/ingame/floating/UIInGameStateHudPool.h"
#include "ui/ingame/notices/UIInGameHeroInform.h"
#include "ui/ingame/notices/UIInGameItemGetPool.h"
#include "ui/ingame/result/ResultWindow.h"
#include "ui/lobby/help/UIHelpButton.h"

namespace {

/// A hero in an empty world: all that the battle screen needs.
class BareStage final : public GameSceneManager {
public:
    void SetInitStage() override {
        CreateHero();
        SetUI();
    }
};

class BattleScreen : public testing::Test {
protected:
    void Enter(int inStageID = 10000) {
        LocalPlayer::Instance().StartRoutine(&LocalPlayer::Cor_InitGame);
        Play("wait 0.5");
        LocalPlayer::GamePlayInfo().loadStageID = inStageID;
        LocalPlayer::Run().DungeonStart();

        SceneObject& eye = SceneObject::Create("Camera");
        eye.Add<Camera>();
        eye.SetPosition({0, 30, -30});
        eye.LookAt(Vec3{0});
        hero = ObjectTemplate::Load("Character/Hero")->Instantiate().Get<AHeroActor>();
        SceneObject::Create("Stage").Add<BareStage>().heroActor = hero;
        Play("wait 3");
    }

    void Play(std::string_view inCommands) { PlaySteps(driver, inCommands); }
    /// Opens the pause window by the back key and presses it again, with or without the give-up question.
    void ExpectTheBackKeyOnThePauseWindow(bool inAsks) {
        const std::string question = "게임을 포기하고 마을로 이동하시겠습니까?";
        Play("key Escape; until shown ResumeButton; wait 0.5; key Escape; wait 0.5");
        Play(inAsks ? "expect " + question : "patience 2 until gone " + question);
        Play("expect ResumeButton; key Escape; wait 0.5; patience 2 until gone " + question);
        Play("expect ResumeButton; tap ResumeButton; until gone ResumeButton");
    }

    /// The hero levels up, and the passives on offer come up at the left of the screen.
    const SceneObject& ShowTheOffer() {
        LocalPlayer::Run().heroLevel = 2;
        LocalPlayer::Run().UpdateSkillPoint();
        Hub().AddExp(1, true);
        Play("wait 0.5");
        return *World::FindObject("RandomPassiveRoot");
    }

    static UIInGameManager& Hub() { return UIInGameManager::Instance(); }

    PlayDriver driver{std::getenv("LAYOUT_SHOTS") ? std::getenv("LAYOUT_SHOTS") : Application::DataFolder(), 1};
    Ref<AHeroActor> hero;
};

TEST_F(BattleScreen, PotionIsRefusedAtFullHealthAndWhenNoneIsLeft) {
    Enter();
    Play("key Q; until shown 이미 체력이 최대치입니다");
    EXPECT_EQ(LocalPlayer::Run().potionCount, 1);

    hero->currentHp = 1;
    Play("tap PotionButton; expect 0/2");
    EXPECT_EQ(hero->currentHp, 1 + RoundToInt(static_cast<float>(hero->unitStat.Hp()) * 0.6f));
    Play("tap PotionButton; until shown 포션이 부족합니다.");
}

TEST_F(BattleScreen, HitsOnOneActorAddUpAndANewNumberStartsFromZero) {
    Enter();
    for (const int damage : {1000, 250}) Hub().DamageHit(hero, damage, GameDefine::Damage::Cri);
    Hub().DamageHit(hero, 12, GameDefine::Damage::Burn);
    Play("wait 0.3; expect 1,262; expect 불 +12; wait 2");
    Hub().DamageHit(hero, 77, GameDefine::Damage::Normal);
    Play("wait 0.3; expect 77");
    EXPECT_EQ(LocalPlayer::Run().reciveDamage, 1339);
}

// A sweeping blow strikes two werewolves side by side in one frame, at the hero or ahead of him, at spacings from one
// beside the other to well apart: their numbers, placed as their first figures show, read apart all the way through
// their count-up to their fade, with a gap between them wherever they stand on one line, whichever is struck first.
TEST_F(BattleScreen, TwoFoesNumbersStruckInOneFrameReadApart) {
    constexpr int Werewolf = 103;
    constexpr float Apart = 8;  // in screen points, at the least, between two numbers on one line
    Enter();
    for (const bool isLeftFirst : {true, false})
        for (const float ahead : {0.5f, 6.0f})
            for (const float spacing : {1.0f, 2.0f, 2.5f, 3.0f, 3.5f, 4.5f}) {
                SCOPED_TRACE(
                    fmt::format("{} ahead, {} apart, {} first", ahead, spacing, isLeftFirst ? "left" : "right"));
                AMonsterActor& left = *StageBuilder::Instance().CreateMonsterActor({-spacing / 2, 0, ahead}, Werewolf);
                AMonsterActor& right = *StageBuilder::Instance().CreateMonsterActor({spacing / 2, 0, ahead}, Werewolf);
                Play("wait 0.1");
                Hub().DamageHit(isLeftFirst ? &left : &right, 202, GameDefine::Damage::Normal);
                Hub().DamageHit(isLeftFirst ? &right : &left, 201, GameDefine::Damage::Normal);
                int together = 0;
                for (int frame = 0; frame < 120; ++frame) {
                    driver.Run(fmt::format("wait {}", Time::FrameSeconds));
                    std::vector<std::pair<std::string, Rect>> numbers;
                    for (UIDamageHud* number : World::FindAll<UIDamageHud>())
                        if (number->Object().IsShown()) {
                            Label& label = *number->Object().Find("Label_Damage")->Get<Label>();
                            numbers.emplace_back(label.PlainText(), TextOnCanvas(label));
                        }
                    if (numbers.size() != 2) continue;
                    ++together;
                    const Rect &one = numbers[0].second, &other = numbers[1].second;
                    if (one.max.y <= other.min.y || other.max.y <= one.min.y) continue;  // one over the other
                    EXPECT_GE(std::max(one.min.x - other.max.x, other.min.x - one.max.x), Apart)
                        << "frame " << frame << ": " << numbers[0].first << " and " << numbers[1].first
                        << " read as one";
                }
                EXPECT_GT(together, 30) << "the two numbers were never shown together";
                Play("wait 1");
                for (AMonsterActor* foe : {&left, &right}) StageBuilder::Instance().DeactiveMonsterActor(foe);
            }
}

// The hero healed while he is hit, a poison's damage counting up on his number: whichever of the two comes first,
// the green heal and the red number, with its poison line, read apart from the heal's pop to its fade, the heal
// moving clear of the number once and not back.
TEST_F(BattleScreen, AHealAndADamageNumberOverTheHeroReadApart) {
    Enter();
    const auto shownLetters = [](SceneObject& inWord, std::initializer_list<const char*> inLabels) {
        std::vector<std::pair<std::string, Rect>> letters;
        for (const char* name : inLabels)
            if (Label& label = *inWord.Find(name)->Get<Label>(); label.Object().IsShown())
                letters.emplace_back(label.PlainText(), TextOnCanvas(label));
        return letters;
    };
    for (const bool isHealFirst : {false, true}) {
        const auto hit = [&] {
            Hub().DamageHit(hero, 343, GameDefine::Damage::Normal);
            Hub().DamageHit(hero, 450, GameDefine::Damage::Addiction);
        };
        if (!isHealFirst) hit();
        Play("wait 0.1");
        Hub().Heal(hero, 1842);
        if (isHealFirst) Play("wait 0.1"), hit();
        int frames = 0;
        float lowest = -1e9f;  // of the heal's letters, so far
        for (int frame = 0; frame < 150; ++frame) {
            Play("wait 0.016");
            UIHealHud* heal = nullptr;
            UIDamageHud* number = nullptr;
            for (UIHealHud* shown : World::FindAll<UIHealHud>())
                if (shown->Object().IsShown() && shown->idx == hero->actorIdx) heal = shown;
            for (UIDamageHud* shown : World::FindAll<UIDamageHud>())
                if (shown->Object().IsShown() && shown->idx == hero->actorIdx) number = shown;
            if (!heal || !number) break;
            ++frames;
            const auto healed = shownLetters(heal->Object(), {"HealLabel"});
            ASSERT_EQ(healed.size(), 1u);
            // As it moves clear it stays clear: it does not drop back to where the number rises into it.
            EXPECT_GT(healed[0].second.min.y, lowest - 3)
                << (isHealFirst ? "heal first" : "damage first") << ", frame " << frame << ": the heal drops back";
            lowest = healed[0].second.min.y;
            for (const auto& [text, box] : shownLetters(number->Object(), {"Label_Damage", "Label_AddDamage"}))
                EXPECT_TRUE(box.Intersection(healed[0].second).IsEmpty())
                    << (isHealFirst ? "heal first" : "damage first") << ", frame " << frame << ": the heal "
                    << healed[0].first << " on " << text;
        }
        EXPECT_GT(frames, 20) << (isHealFirst ? "heal first" : "damage first") << ": the two were never shown together";
        Play("wait 3");
    }
}

TEST_F(BattleScreen, PauseWindowChangesWeaponCubeAndSkill) {
    Enter();
    LocalPlayer::Run().AddDropWeapon(104);
    const int cubeID = LocalPlayer::TableManager().weaponCube.GetAllTable().front()->id;
    LocalPlayer::Run().obtainWeaponCube = {cubeID};
    LocalPlayer::Run().skillLists.push_back(10005);

    Play("key Escape; wait 0.5; tap 00006; tap EquipWeaponButton; wait 3");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(hero->unitData->weaponData->weaponTable->id, 104);
    Play("tap CubeSocket1; tap 0001; wait 3; tap CubeSocket1; tap 0001; until shown 장착중인 큐브입니다");
    EXPECT_EQ(LocalPlayer::Run().equipWeaponCube[0], cubeID);

    Play("tap CubeCloseButton; wait 3; tap SkillTabButton; tap DetailInformButton; tap 00002");
    Play(
        "until shown 장착중인 스킬은 선택할 수 없습니다; wait 3; tap 00004; tap EquipSkillButton; wait 3; press 00004; "
        "release");
    EXPECT_EQ(hero->unitData->skillIDList[0], 10005);
    Play("tap RelicTabButton; tap ResumeButton");
    EXPECT_EQ(Time::Scale(), 1);
}

// Each tab of the pause window may have a help button of its own beside the window's: a second one that only shows
// "?" reads as the first shown twice, so every help button in view but one says in words what it explains.
TEST_F(BattleScreen, ThePauseWindowsHelpButtonsReadApartOnEveryTab) {
    Enter();
    Play("key Escape; until shown ResumeButton; wait 0.5");
    for (const std::string tab : {"WeaponTabButton", "SkillTabButton", "RelicTabButton"}) {
        SCOPED_TRACE(tab);
        Play("tap " + tab + "; wait 0.5");
        std::vector<std::string> unworded;
        for (const UIHelpButton* help : World::FindObject("PauseRoot")->GetAllInChildren<UIHelpButton>()) {
            const std::vector<Label*> words = help->Object().GetAllInChildren<Label>();
            if (std::ranges::none_of(words, [](const Label* inLabel) { return !inLabel->PlainText().empty(); }))
                unworded.push_back(help->Object().name);
        }
        EXPECT_LE(unworded.size(), 1u) << fmt::format("{}", fmt::join(unworded, ", "));
    }
    Play("tap ResumeButton");
}

// Resume acts as the click on it is let go, and the window goes at once: a skill key struck in that very frame, or in
// the next, reaches its button. One struck while the click is still held down falls on the paused stage under the
// window, and does nothing.
TEST_F(BattleScreen, AKeyStruckAsResumeIsLetGoReachesTheBattleButtons) {
    Enter();
    using Type = Input::Event::Type;
    const auto frame = [&] { driver.Run(fmt::format("wait {}", Time::FrameSeconds)); };
    const struct {
        const char* when;
        int framesAfter;  // from the release; -1: before it
        bool isTaken;
    } strokes[] = {{"while held", -1, false}, {"in the frame of the release", 0, true}, {"a frame after", 1, true}};
    for (const auto& [when, framesAfter, isTaken] : strokes) {
        hero->unitSkill->currentStemina = hero->unitSkill->maxStemina;
        Play("key Escape; until shown ResumeButton; wait 0.5; press ResumeButton");
        const Vec2 resume = *TouchRouter::ScreenPointOf(*World::FindObject("ResumeButton")->Get<Widget>());
        if (framesAfter < 0) Input::Post({.type = Type::KeyDown, .text = "K"}), frame();
        Input::Post({Type::Up, Input::Event::LeftMouse, resume});
        for (int i = 0; i < framesAfter; ++i) frame();
        if (framesAfter >= 0) Input::Post({.type = Type::KeyDown, .text = "K"});
        frame();
        EXPECT_EQ(Time::Scale(), 1) << when;
        EXPECT_EQ(hero->currentPressSkillID != 0, isTaken) << when;
        Input::Post({.type = Type::KeyUp, .text = "K"});
        Play("wait 0.5");
        hero->currentPressSkillID = 0;
    }
}

/// Where a widget lies on its canvas.
Rect RectOnCanvas(const SceneObject& inObject) {
    const Widget& widget = *inObject.Get<Widget>();
    return widget.Object().GetInParents<Canvas>()->RectOf(widget);
}

// The hero calls out a skill's name as he uses it, in a foe's face: a foe as tall as he is, standing where he stands,
// keeps his name and bar in sight under what the hero says.
TEST_F(BattleScreen, ASkillsNameCalledOutStandsClearOfTheNameOfAFoeBesideTheHero) {
    Enter();
    ObjectTemplate::Load("UIPrefab/Theater")->Instantiate();  // what the stage's actors say
    Play("wait 0.1");
    Hub().enemyHud->UpdateHp(*hero);  // the foe's bar and name, over the hero's own point
    TheaterManager::Instance().SimpleConversation(Camera::Main(), hero, "수호 칼날");
    Play("wait 0.5");
    const SceneObject* bar = nullptr;
    for (const UIActorHpHud* shown : World::FindAll<UIActorHpHud>())
        if (shown->Object().IsShown() && shown->actorIdx == hero->actorIdx) bar = &shown->Object();
    const BubbleSlot* bubble = nullptr;
    for (const BubbleSlot* shown : World::FindAll<BubbleSlot>())
        if (shown->Object().IsShown() && shown->idx == hero->actorIdx) bubble = shown;
    ASSERT_TRUE(bar && bubble);
    const Rect plate = RectOnCanvas(*bubble->Object().Find("Pop"));
    const Rect name = TextOnCanvas(*bar->Find("ActorName")->Get<Label>());
    EXPECT_GE(plate.min.y - name.max.y, 4) << "the plate lies on the foe's name";
    EXPECT_GE(name.min.y, RectOnCanvas(*bar->Find("HpBar")).max.y - 3) << "the name lies on the bar";
}

// The hero calls out a skill's name in a leap, his body high over where he stood, or as coins are picked up, their
// count rising over his head: the name stands over him as he is drawn, and the count and the name keep off each
// other, whichever comes first.
TEST_F(BattleScreen, TheHerosSkillNameKeepsOffHimInALeapAndOffTheCountOfWhatHePicksUp) {
    Enter();
    ObjectTemplate::Load("UIPrefab/Theater")->Instantiate();
    Play("wait 0.1");
    SceneObject& body = *hero->bodyTransform;
    const Vec3 rest = body.LocalPosition();
    const auto shout = [&] { TheaterManager::Instance().SimpleConversation(Camera::Main(), hero, "도약 강타"); };
    const auto pickUp = [&] {
        Hub().GetDropItem(
            {.itemType = GameDefine::ItemType::Gold, .itemID = 2, .itemImg = "Item_gold", .itemAmount = 12});
    };
    const auto plate = [&]() -> std::optional<Rect> {
        for (const BubbleSlot* shown : World::FindAll<BubbleSlot>())
            if (shown->Object().IsShown() && shown->idx == hero->actorIdx)
                return RectOnCanvas(*shown->Object().Find("Pop"));
        return std::nullopt;
    };
    const auto count = [&]() -> std::optional<Rect> {
        for (const SceneObject* entry : World::FindObject("LootGrid")->Children())
            if (entry->IsShown() && entry->Get<UIIngameItemGetHud>())
                return TextOnCanvas(*entry->Find("ItemCount")->Get<Label>());
        return std::nullopt;
    };
    struct Row {
        const char* name;
        float lift;  // of his body over where he stands, in world units
        bool isCountFirst, isCountToo;
    };
    for (const Row& row : {Row{"in a leap", 2.5f, false, false}, Row{"a count, then the name", 0, true, true},
                           Row{"the name, then a count", 0, false, true}, Row{"a count in a leap", 2.5f, true, true}}) {
        SCOPED_TRACE(row.name);
        Play("wait 3");  // what the row before showed has gone
        if (row.isCountFirst) pickUp(), Play("wait 0.1");
        shout();
        if (row.isCountToo && !row.isCountFirst) Play("wait 0.1"), pickUp();
        int onHim = 0, onTheCount = 0, shown = 0;
        float least = std::numeric_limits<float>::max();
        for (int frame = 0; frame < 40; ++frame) {
            body.SetLocalPosition(rest + Vec3{0, row.lift, 0});
            driver.Run(fmt::format("wait {}", Time::FrameSeconds));
            const std::optional<Rect> said = plate();
            if (!said) continue;
            ++shown;
            if (const std::optional<float> room = ShoutsRoom()) {
                least = std::min(least, *room);
                onHim += *room <= 0;
            }
            if (const std::optional<Rect> got = count(); got && !got->Intersection(*said).IsEmpty()) ++onTheCount;
        }
        body.SetLocalPosition(rest);
        EXPECT_GT(shown, 30);
        EXPECT_EQ(onHim, 0) << "frames with his name on him; least room " << least;
        EXPECT_EQ(onTheCount, 0) << "frames with the count on his name";
    }
}

/// The gap between two boxes, the farther way apart they stand; below 0 where they cross.
float GapBetween(const Rect& inOne, const Rect& inOther) {
    return std::max({inOne.min.x - inOther.max.x, inOther.min.x - inOne.max.x, inOne.min.y - inOther.max.y,
                     inOther.min.y - inOne.max.y});
}

/// What the hero's called name and his own damage number show, on the canvas.
std::optional<Rect> HisCalledName(const AHeroActor& inHero) {
    for (const BubbleSlot* shown : World::FindAll<BubbleSlot>())
        if (shown->Object().IsShown() && shown->idx == inHero.actorIdx)
            return RectOnCanvas(*shown->Object().Find("Pop"));
    return std::nullopt;
}
std::optional<Rect> HisNumber(const AHeroActor& inHero) {
    std::optional<Rect> around;
    for (UIDamageHud* number : World::FindAll<UIDamageHud>())
        if (number->Object().IsShown() && number->idx == inHero.actorIdx)
            for (const char* name : {"Label_Damage", "Label_AddDamage"})
                if (Label& label = *number->Object().Find(name)->Get<Label>();
                    label.Object().IsShown() && !label.PlainText().empty()) {
                    const Rect box = TextOnCanvas(label);
                    around = around ? Rect{glm::min(around->min, box.min), glm::max(around->max, box.max)} : box;
                }
    return around;
}

// The hero levels up low on the screen, his head just under the level-up mark, and calls out a skill or is struck:
// his called name and his number keep a few points off the mark's words while it shows, read as two notices.
TEST_F(BattleScreen, TheWordsOfTheFightKeepOffTheLevelUpMark) {
    constexpr float Apart = 3;  // points between a word and the mark's words, at the least
    Enter();
    ObjectTemplate::Load("UIPrefab/Theater")->Instantiate();
    Play("wait 0.1");
    const Camera& eye = *Camera::Main();
    const Vec3 rest = hero->Object().Position();
    struct Row {
        const char* name;
        std::function<void()> show;
        std::function<std::optional<Rect>()> shown;
    };
    const Row rows[] = {
        {"his called name",
         [&] { TheaterManager::Instance().SimpleConversation(Camera::Main(), hero, "Orbit Blades"); },
         [&] { return HisCalledName(*hero); }},
        {"his number", [&] { Hub().DamageHit(hero, 1234, GameDefine::Damage::Normal); },
         [&] { return HisNumber(*hero); }},
    };
    for (const float under : {10.0f, 40.0f})
        for (const Row& row : rows) {
            SCOPED_TRACE(fmt::format("{}, his head {} under the mark", row.name, under));
            hero->Object().SetPosition(rest);
            Play("wait 3");
            Hub().allyHud->ShowPassivePoint();
            Play("wait 0.1");
            const SceneObject& mark = *World::FindObject("LevelUpMark");  // found once it shows
            Label& words = *mark.Find("Text")->Get<Label>();
            const Rect below = TextOnCanvas(words);
            for (int tries = 0; tries < 4; ++tries) {
                const Vec3 over = eye.WorldToScreen(hero->hudTransform->Position());
                const Vec3 feet = eye.WorldToScreen(hero->Object().Position());
                const float to = below.min.y - under + ScreenSize.y / 2 - over.y;
                hero->Object().SetPosition(eye.ScreenToWorld({feet.x, feet.y + to, feet.z}));
            }
            Play("wait 0.1");
            row.show();
            int together = 0;
            float least = std::numeric_limits<float>::max();
            for (int frame = 0; frame < 60; ++frame) {
                driver.Run(fmt::format("wait {}", Time::FrameSeconds));
                const std::optional<Rect> box = row.shown();
                if (!box || !mark.IsShown() || mark.LocalScale().y < 1) continue;
                ++together;
                least = std::min(least, GapBetween(*box, TextOnCanvas(words)));
                if (frame == 30 && std::getenv("LAYOUT_SHOTS"))
                    Play(fmt::format("shot level_up_mark_{}_{}", row.name == rows[0].name ? "name" : "number", under));
            }
            EXPECT_GT(together, 20);
            EXPECT_GE(least, Apart) << "it lies on the mark's words";
            Play("wait 2");
        }
}

// The hero calls out a skill's name as he is struck and burnt, in either order: his name and his own number, with its
// burn over it, keep a few points apart from the pop to the fade, read as two.
TEST_F(BattleScreen, TheHerosCalledNameKeepsOffHisOwnNumbers) {
    constexpr float Apart = 4;  // points between his name's plate and his number's letters, at the least
    Enter();
    ObjectTemplate::Load("UIPrefab/Theater")->Instantiate();
    Play("wait 0.1");
    const auto call = [&] { TheaterManager::Instance().SimpleConversation(Camera::Main(), hero, "Dash Slash"); };
    const auto hit = [&] {
        Hub().DamageHit(hero, 100, GameDefine::Damage::Normal);
        Hub().DamageHit(hero, 12, GameDefine::Damage::Burn);
    };
    const Camera& eye = *Camera::Main();
    const Vec3 rest = hero->Object().Position();
    for (const Vec2 jump : {Vec2{0}, Vec2{-200, 0}, Vec2{200, 0}, Vec2{0, 150}, Vec2{0, -150}})
        for (const bool isHitFirst : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, then a jump of {} {}",
                                     isHitFirst ? "struck, then his name" : "his name, then struck", jump.x, jump.y));
            hero->Object().SetPosition(rest);
            Play("wait 3");
            isHitFirst ? hit() : call();
            driver.Run(fmt::format("wait {}", Time::FrameSeconds));
            isHitFirst ? call() : hit();
            if (jump != Vec2{0}) {
                const Vec3 feet = eye.WorldToScreen(hero->Object().Position());
                hero->Object().SetPosition(eye.ScreenToWorld({feet.x + jump.x, feet.y + jump.y, feet.z}));
            }
            int together = 0;
            float least = std::numeric_limits<float>::max();
            for (int frame = 0; frame < 60; ++frame) {
                driver.Run(fmt::format("wait {}", Time::FrameSeconds));
                const std::optional<Rect> name = HisCalledName(*hero), number = HisNumber(*hero);
                if (!name || !number) continue;
                ++together;
                least = std::min(least, GapBetween(*name, *number));
                if (frame == 10 && std::getenv("LAYOUT_SHOTS"))
                    Play(fmt::format("shot his_name_and_number_{}", isHitFirst ? "hit_first" : "name_first"));
            }
            EXPECT_GT(together, 20);
            EXPECT_GE(least, Apart) << "his name and his number touch";
        }
}

// The hero picks up coins by a foe just struck, beside or behind him: the counts rising over the hero's head and the
// foe's bar and name read apart, the bar rising over the counts, which stay where they were put.
TEST_F(BattleScreen, TheCountsOfWhatTheHeroPicksUpReadClearOfTheBarOfAFoeBesideHim) {
    constexpr int Werewolf = 103;
    Enter();
    const auto box = [](const SceneObject& inObject, const char* inName) {
        const SceneObject& part = *inObject.Find(inName);
        return part.Get<Label>() ? TextOnCanvas(*part.Get<Label>()) : RectOnCanvas(part);
    };
    for (const float aside : {0.8f, 1.5f, 2.5f})
        for (const float ahead : {0.5f, 3.0f}) {
            SCOPED_TRACE(fmt::format("{} aside, {} ahead", aside, ahead));
            AMonsterActor& foe = *StageBuilder::Instance().CreateMonsterActor({aside, 0, ahead}, Werewolf);
            Play("wait 0.1");
            Hub().enemyHud->UpdateHp(foe);
            Play("wait 0.1");
            Hub().GetDropItem(
                {.itemType = GameDefine::ItemType::Gold, .itemID = 2, .itemImg = "Item_gold", .itemAmount = 30});
            int together = 0;
            for (int frame = 0; frame < 40; ++frame) {
                driver.Run(fmt::format("wait {}", Time::FrameSeconds));
                const SceneObject* bar = nullptr;
                for (const UIActorHpHud* shown : World::FindAll<UIActorHpHud>())
                    if (shown->Object().IsShown() && shown->actorIdx == foe.actorIdx) bar = &shown->Object();
                if (!bar) continue;
                for (const SceneObject* entry : World::FindObject("LootGrid")->Children())
                    if (entry->IsShown() && entry->Get<UIIngameItemGetHud>()) {
                        ++together;
                        for (const char* loot : {"ItemImg", "ItemCount"})
                            for (const char* part : {"ActorName", "HpBar"})
                                EXPECT_TRUE(box(*entry, loot).Intersection(box(*bar, part)).IsEmpty())
                                    << "frame " << frame << ": the " << loot << " lies on the foe's " << part;
                    }
            }
            EXPECT_GT(together, 20) << "the count and the bar were never shown together";
            Play("wait 3");
            StageBuilder::Instance().DeactiveMonsterActor(&foe);
        }
}

// The offer's title and the points left read over whatever ground lies behind them: each stands whole on a dark plate
// of its own, as the offer's slots do.
TEST_F(BattleScreen, ThePassiveOffersTitleAndPointsStandOnAPlate) {
    Enter();
    const SceneObject& root = ShowTheOffer();
    ASSERT_TRUE(root.IsShown());
    for (const char* name : {"Caption", "RemainPassivePointLabel"}) {
        const SceneObject& words = *root.Find(name);
        const Sprite* plate = nullptr;
        for (const SceneObject* at = words.Parent(); at && at != &root && !plate; at = at->Parent())
            plate = at->Get<Sprite>();
        ASSERT_TRUE(plate) << name << " stands on no plate";
        EXPECT_TRUE(plate->Object().IsShown()) << name;
        EXPECT_GE(plate->Alpha(), 0.6f) << name << "'s plate lets the ground show through";
        const Rect text = TextOnCanvas(*words.Get<Label>()), under = RectOnCanvas(plate->Object());
        EXPECT_EQ(text.Intersection(under).Size(), text.Size()) << name << " runs off its plate";
    }
}

// The passives on offer hold the left of the screen after a level-up, drawn over what the actors say: words said
// behind them, over their top or under their foot move clear of them, and words said beside them stay over the
// speaker.
TEST_F(BattleScreen, WhatIsSaidBehindThePassivesOnOfferStandsClearOfThem) {
    Enter();
    ObjectTemplate::Load("UIPrefab/Theater")->Instantiate();
    const SceneObject& root = ShowTheOffer();
    ASSERT_TRUE(root.IsShown());
    Rect offer = TextOnCanvas(*root.Find("Caption")->Get<Label>());
    for (const char* name : {"PassiveOffer1", "PassiveOffer2", "PassiveOffer3"}) {
        const Rect slot = RectOnCanvas(*World::FindObject(name));
        offer = {glm::min(offer.min, slot.min), glm::max(offer.max, slot.max)};
    }
    const struct {
        const char* where;
        Vec2 spot;     // the speaker's point, in interface units
        bool isAbove;  // the words stand right over it
    } spots[] = {{"behind the offer", {offer.Center().x, offer.Center().y}, false},
                 {"under its top", {offer.min.x + 40, offer.max.y - 20}, false},
                 {"under its foot", {offer.Center().x, offer.min.y - 30}, false},
                 {"by its right edge", {offer.max.x - 10, offer.Center().y - 40}, false},
                 {"beside it", {offer.max.x + 260, offer.Center().y}, true}};
    const Ref<SceneObject> pivot = hero->hudTransform;
    SceneObject& spot = SceneObject::Create("Spot");
    hero->hudTransform = &spot;
    for (const auto& [where, place, isAbove] : spots) {
        const Camera& eye = *Camera::Main();
        const float distance = eye.WorldToScreen(hero->Object().Position()).z;
        spot.SetPosition(eye.ScreenToWorld({place.x + ScreenSize.x / 2, place.y + ScreenSize.y / 2, distance}));
        TheaterManager::Instance().SimpleConversation(Camera::Main(), hero, "수호 칼날이 하늘을 가른다");
        const SceneObject* pop = nullptr;
        for (const BubbleSlot* bubble : World::FindAll<BubbleSlot>())
            if (bubble->Object().IsShown() && bubble->idx == hero->actorIdx) pop = bubble->Object().Find("Pop");
        ASSERT_TRUE(pop) << where;
        bool isUnder = false;
        float drift = 0;  // of the words from over the speaker
        driver.afterFrame = [&] {
            if (!pop->IsShown() || !root.IsShown()) return;
            const Rect words = RectOnCanvas(*pop);
            isUnder = isUnder || !words.Intersection(offer).IsEmpty();
            drift = std::max(drift, std::abs(words.Center().x - place.x));
        };
        Play("wait 1");
        driver.afterFrame = nullptr;
        if (std::getenv("LAYOUT_SHOTS")) {
            std::string file = fmt::format("offer_words_{}", where);
            std::ranges::replace(file, ' ', '_');
            Play("shot " + file);
        }
        EXPECT_TRUE(root.IsShown()) << where;
        EXPECT_FALSE(isUnder) << where << ": the offer covers the words";
        if (isAbove) {
            EXPECT_LE(drift, 2) << where << ": the words leave the place over the speaker";
        }
        TheaterManager::Instance().EndBubbles();
        Play("wait 0.1");
    }
    hero->hudTransform = pivot;
    spot.Destroy();
}

/// The box of the letters and sprites that an object shows, on its canvas, but the soft shade under its words; none
/// while it shows nothing.
std::optional<Rect> ShownOnCanvas(const SceneObject& inRoot) {
    std::optional<Rect> around;
    for (Widget* part : inRoot.GetAllInChildren<Widget>()) {
        if (!part->Object().IsShown() || part->Alpha() <= 0.05f) continue;
        Rect box;
        if (auto* label = dynamic_cast<Label*>(part)) {
            if (Text::Trim(label->PlainText()).empty() || label->shownLetters == 0) continue;
            box = TextOnCanvas(*label);
        } else if (const auto* sprite = dynamic_cast<Sprite*>(part);
                   sprite && sprite->SpriteName() != "Kit_GlowShade") {
            box = RectOnCanvas(part->Object());
        } else {
            continue;
        }
        around = around ? Rect{glm::min(around->min, box.min), glm::max(around->max, box.max)} : box;
    }
    return around;
}

// The passives on offer hold the left of the screen after a level-up, drawn over the words of the fight. Over an actor
// standing just right of them, his damage number, his state word, his buff's notice, his bar and name, and the count
// of what he picks up all read right of the offer; over one standing behind it they stay with him, under it, rather
// than leaving the screen at its left edge.
TEST_F(BattleScreen, TheWordsOverAnActorBesideThePassivesOnOfferReadRightOfThem) {
    Enter();
    const SceneObject& root = ShowTheOffer();
    ASSERT_TRUE(root.IsShown());
    const Rect offer = *ShownOnCanvas(root);
    const struct {
        const char* where;
        float x;        // of the actor's point, in interface units
        bool isBeside;  // right of the offer, so that his words keep off it
    } spots[] = {{"just right of the offer", offer.max.x + 16, true}, {"behind the offer", offer.Center().x, false}};
    const Camera& eye = *Camera::Main();
    const Vec3 rest = hero->Object().Position();
    for (const auto& [where, x, isBeside] : spots) {
        SCOPED_TRACE(where);
        Play("wait 3");  // what the spot before showed has gone
        // Moved until the point over his head, which his words are put over, stands there.
        hero->Object().SetPosition(rest);
        for (int tries = 0; tries < 4; ++tries) {
            const Vec3 over = eye.WorldToScreen(hero->hudTransform->Position());
            const Vec3 feet = eye.WorldToScreen(hero->Object().Position());
            const Vec2 way = Vec2{x, offer.Center().y} + ScreenSize / 2.0f - Vec2{over};
            hero->Object().SetPosition(eye.ScreenToWorld({feet.x + way.x, feet.y + way.y, feet.z}));
        }
        Play("wait 0.1");
        Hub().DamageHit(hero, 1234, GameDefine::Damage::Normal);
        Hub().ShowActorState(hero, GameDefine::StateHudType::Resist);
        Hub().StartBuff(hero, GameDefine::Buff::ArmorDown_1);
        Hub().enemyHud->UpdateHp(*hero);
        Hub().GetDropItem(
            {.itemType = GameDefine::ItemType::Gold, .itemID = 2, .itemImg = "Item_gold", .itemAmount = 12});
        std::vector<std::pair<std::string, const SceneObject*>> words;
        for (const UIDamageHud* number : World::FindAll<UIDamageHud>())
            if (number->Object().IsShown()) words.emplace_back("his damage number", &number->Object());
        for (const UIInGameStateHud* word : World::FindAll<UIInGameStateHud>())
            if (word->Object().IsShown()) words.emplace_back("his state word", &word->Object());
        for (const UIInGameBuffIntanceSlot* notice : World::FindAll<UIInGameBuffIntanceSlot>())
            if (notice->Object().IsShown()) words.emplace_back("his buff's notice", &notice->Object());
        for (const UIActorHpHud* bar : World::FindAll<UIActorHpHud>())
            if (bar->Object().IsShown() && bar->actorIdx == hero->actorIdx)
                words.emplace_back("his bar", &bar->Object());
        words.emplace_back("the count of what he picks up", World::FindObject("LootGrid"));
        ASSERT_EQ(words.size(), 5u);
        for (int frame = 0; frame < 30; ++frame) {
            driver.Run(fmt::format("wait {}", Time::FrameSeconds));
            for (const auto& [name, object] : words) {
                const std::optional<Rect> box = object->IsShown() ? ShownOnCanvas(*object) : std::nullopt;
                if (!box) continue;
                if (isBeside)
                    EXPECT_TRUE(box->Intersection(offer).IsEmpty())
                        << name << " lies under the offer at frame " << frame;
                else
                    EXPECT_GE(box->min.x, -ScreenSize.x / 2) << name << " leaves the screen at frame " << frame;
            }
        }
        if (std::getenv("LAYOUT_SHOTS")) {
            std::string file = fmt::format("offer_words_{}", where);
            std::ranges::replace(file, ' ', '_');
            Play("shot " + file);
        }
    }
    hero->Object().SetPosition(rest);
}

// A foe stands behind the passives on offer, his head under their title plate, its first offer or the foot of the
// last: his bar and name, drawn under the offer, never show through the plate onto its words, wherever he stands.
TEST_F(BattleScreen, AFoesBarBehindThePassivesOnOfferNeverShowsOnTheirWords) {
    Enter();
    const SceneObject& root = ShowTheOffer();
    ASSERT_TRUE(root.IsShown());
    std::vector<std::pair<std::string, Rect>> words;
    for (const char* name : {"Caption", "RemainPassivePointLabel"})
        words.emplace_back(name, TextOnCanvas(*root.Find(name)->Get<Label>()));
    const Rect plate = RectOnCanvas(*root.Find("CaptionPlate"));
    const Rect offer = *ShownOnCanvas(root);
    const Camera& eye = *Camera::Main();
    const Vec3 rest = hero->Object().Position();
    // Drawn at all: each part fades with the widgets it hangs under.
    const auto drawnAlpha = [](const SceneObject& inPart) {
        float alpha = 1;
        for (const SceneObject* at = &inPart; at; at = at->Parent())
            if (const Widget* widget = at->Get<Widget>()) alpha *= widget->Alpha();
        return alpha;
    };
    const struct {
        const char* where;
        Vec2 spot;  // of the point over his head, in interface units
    } spots[] = {{"under the title's right", {plate.max.x - 50, plate.min.y - 8}},
                 {"under the title's middle", {plate.Center().x, plate.min.y - 12}},
                 {"under the first offer", {offer.Center().x, plate.min.y - 40}},
                 {"by the offer's right edge", {offer.max.x - 20, plate.min.y - 10}}};
    for (const auto& [where, spot] : spots) {
        SCOPED_TRACE(where);
        hero->Object().SetPosition(rest);
        for (int tries = 0; tries < 4; ++tries) {
            const Vec3 over = eye.WorldToScreen(hero->hudTransform->Position());
            const Vec3 feet = eye.WorldToScreen(hero->Object().Position());
            const Vec2 way = spot + ScreenSize / 2.0f - Vec2{over};
            hero->Object().SetPosition(eye.ScreenToWorld({feet.x + way.x, feet.y + way.y, feet.z}));
        }
        Play("wait 0.1");
        Hub().enemyHud->UpdateHp(*hero);
        const SceneObject* bar = nullptr;
        for (const UIActorHpHud* shown : World::FindAll<UIActorHpHud>())
            if (shown->Object().IsShown() && shown->actorIdx == hero->actorIdx) bar = &shown->Object();
        ASSERT_TRUE(bar);
        for (int frame = 0; frame < 20; ++frame) {
            driver.Run(fmt::format("wait {}", Time::FrameSeconds));
            for (const char* part : {"HpBar", "ActorName"}) {
                const SceneObject& drawn = *bar->Find(part);
                if (!drawn.IsShown() || drawnAlpha(drawn) <= 0.05f) continue;
                const Rect box =
                    part == std::string_view{"HpBar"} ? RectOnCanvas(drawn) : TextOnCanvas(*drawn.Get<Label>());
                for (const auto& [name, text] : words)
                    EXPECT_TRUE(box.Intersection(text).IsEmpty())
                        << "his " << part << " shows on " << name << " at frame " << frame;
                EXPECT_TRUE(box.Intersection(plate).IsEmpty())
                    << "his " << part << " shows through the title plate at frame " << frame;
            }
        }
        if (std::getenv("LAYOUT_SHOTS")) {
            std::string file = fmt::format("offer_bar_{}", where);
            std::ranges::replace(file, ' ', '_');
            std::ranges::replace(file, '\'', '_');
            Play("shot " + file);
        }
        Play("wait 5");  // his bar goes
    }
    hero->Object().SetPosition(rest);
}

// A notice comes in across the top of the screen, its band opening from its middle, over a foe's number standing
// where its lower half will be: the number keeps off the band in every frame as it opens, not a frame behind it.
TEST_F(BattleScreen, AFoesNumberUnderANoticeComingInKeepsOffItsBandAsItOpens) {
    Enter();
    hero->actorType = GameDefine::EActorType::Monster;
    const Rect band = [&] {
        UIDialog::Instance().ShowSlideMessage("이미 체력이 최대치입니다");
        Play("wait 1");
        const Rect open = RectOnCanvas(*World::FindObject("LobbyBanner")->Find("Band"));
        Play("wait 3");
        return open;
    }();
    // His number, shown over him where he stands; then, hit again once it has gone, moved until it stands a quarter of
    // the band's height over its foot.
    const Camera& eye = *Camera::Main();
    const auto hit = [&]() -> Label* {
        Hub().DamageHit(hero, 1234, GameDefine::Damage::Normal);
        Play("wait 0.1");
        for (const UIDamageHud* shown : World::FindAll<UIDamageHud>())
            if (shown->Object().IsShown()) return shown->Object().Find("Body/Label_Damage")->Get<Label>();
        return nullptr;
    };
    Label* first = hit();
    ASSERT_TRUE(first);
    const float above =
        TextOnCanvas(*first).Center().y - (eye.WorldToScreen(hero->hudTransform->Position()).y - ScreenSize.y / 2);
    Play("wait 3");
    for (int tries = 0; tries < 4; ++tries) {
        const Vec3 over = eye.WorldToScreen(hero->hudTransform->Position());
        const Vec3 feet = eye.WorldToScreen(hero->Object().Position());
        const float to = band.min.y + band.Size().y / 4 - above + ScreenSize.y / 2 - over.y;
        hero->Object().SetPosition(eye.ScreenToWorld({feet.x, feet.y + to, feet.z}));
    }
    Play("wait 0.1");
    Label* label = hit();
    ASSERT_TRUE(label);
    ASSERT_FALSE(TextOnCanvas(*label).Intersection(band).IsEmpty()) << "the number stands where the band opens";
    UIDialog::Instance().ShowSlideMessage("이미 체력이 최대치입니다");
    for (int frame = 1; frame <= 15; ++frame) {
        driver.Run(fmt::format("wait {}", Time::FrameSeconds));
        const Rect drawn = RectOnCanvas(*World::FindObject("LobbyBanner")->Find("Band"));
        EXPECT_TRUE(TextOnCanvas(*label).Intersection(drawn).IsEmpty())
            << "the number lies on the band at frame " << frame;
    }
}

// The weapon with the longest name taken in the pause window: its notice covers none of the window's panels or
// buttons.
TEST_F(BattleScreen, ANoticeOverThePauseWindowCoversNoneOfItsPanelsOrButtons) {
    Enter();
    const TWeapon* longest = nullptr;
    const auto nameOf = [](const TWeapon* inRow) {
        return LocalPlayer::LocaleManager().GetLocaleString(inRow->weaponName).size();
    };
    for (const TWeapon* row : LocalPlayer::TableManager().weaponData.GetAllTable())
        if (row->id > 100 && (!longest || nameOf(row) > nameOf(longest))) longest = row;
    ASSERT_TRUE(longest);
    LocalPlayer::Run().AddDropWeapon(longest->id);
    Play("key Escape; wait 0.5; tap 00006; tap EquipWeaponButton; wait 0.5");
    const SceneObject& notice = *World::FindObject("WindowBanner");
    ASSERT_TRUE(notice.IsShown());
    EXPECT_TRUE(notice.Find("Message")->Get<Label>()->Text().ends_with("무기를 교체하였습니다."));
    const Rect plate = RectOnCanvas(*notice.Find("Band"));
    for (const SceneObject* part : {World::FindObject("PauseRoot")->Find("Window"), World::FindObject("GiveUpButton"),
                                    World::FindObject("CombatHelpButton"), World::FindObject("ResumeButton")})
        EXPECT_TRUE(plate.Intersection(RectOnCanvas(*part)).IsEmpty()) << part->name;
}

TEST_F(BattleScreen, APassiveOnOfferCostsGoldAndAResetGivesThePointBack) {
    Enter();
    LocalPlayer::Run().heroLevel = 2;
    LocalPlayer::Run().UpdateSkillPoint();
    Hub().AddExp(1, true);
    const GameDefine::PassiveType offered = LocalPlayer::Run().randomPassive[0];
    Play("wait 0.5; tap PassiveOffer1; until shown 강화에 필요한 큐브가 부족합니다");

    LocalPlayer::Run().goldCount = LocalPlayer::TableManager().passiveData.at(offered)->levelUpNeedCube.at(1);
    Play("tap PassiveOffer1; until gone PassiveOffer1");
    EXPECT_EQ(LocalPlayer::Run().heroPassive[offered], 1);
    EXPECT_EQ(LocalPlayer::Run().goldCount, 0);

    Play("wait 3; tap PassiveButton; wait 0.5; tap PassiveResetButton; wait 0.5; tap OkButton; wait 0.5; key Escape");
    Play("expect PassiveOffer1");
    EXPECT_EQ(LocalPlayer::Run().heroPassive[offered], 0);
}

// A level-up pays for a passive at once: the passive taken, its name and level, and the level-up mark under it show
// together, with room between them, or they read as one notice.
TEST_F(BattleScreen, ThePassiveTakenAndTheLevelUpMarkReadAsTwoNotices) {
    constexpr float Apart = 20;  // points between the passive's band and the mark's words, at the least
    Enter();
    const SceneObject& offer = ShowTheOffer();
    ASSERT_TRUE(offer.IsShown());
    LocalPlayer::Run().goldCount = 100'000;
    Hub().allyHud->ShowPassivePoint();
    Play("tap PassiveOffer1");
    const SceneObject& taken = *World::FindObject("ShowResultAnim");
    const SceneObject& mark = *World::FindObject("LevelUpMark");
    Label& words = *mark.Find("Text")->Get<Label>();
    int together = 0;
    for (int frame = 0; frame < 60; ++frame) {
        driver.Run(fmt::format("wait {}", Time::FrameSeconds));
        if (!taken.IsShown() || !mark.IsShown() || mark.LocalScale().y < 1) continue;
        ++together;
        const Rect band = RectOnCanvas(*taken.Find("Body")), below = TextOnCanvas(words);
        EXPECT_GE(band.min.y - below.max.y, Apart) << "at frame " << frame;
        EXPECT_TRUE(band.Intersection(below).IsEmpty()) << "at frame " << frame;
    }
    EXPECT_GT(together, 30);
}

// Two gains of experience come at once, or one shortly after the other, both over the hero: the later stands above the
// earlier all the way up their rise, each number read on its own.
TEST_F(BattleScreen, TwoGainsOfExperienceTogetherReadAsTwo) {
    Enter();
    for (const float after : {0.0f, 0.1f, 0.3f}) {
        SCOPED_TRACE(after);
        Play("wait 2");
        Hub().AddExp(10, false);
        if (after > 0) Play(fmt::format("wait {}", after));
        Hub().AddExp(10, false);
        int both = 0;
        for (int frame = 0; frame < 60; ++frame) {
            driver.Run(fmt::format("wait {}", Time::FrameSeconds));
            std::vector<Rect> shown;
            for (UIInGameExp* gain : World::FindAll<UIInGameExp>())
                if (gain->Object().IsShown())
                    if (const std::optional<Rect> box = WordBox(gain->Object())) shown.push_back(*box);
            if (shown.size() < 2) continue;
            ++both;
            ASSERT_EQ(shown.size(), 2u);
            EXPECT_TRUE(shown[0].Intersection(shown[1]).IsEmpty()) << "at frame " << frame;
        }
        EXPECT_GT(both, 10);
    }
}

TEST_F(BattleScreen, MerchantSellsAnItemOnceAndRemovesARelic) {
    Enter();
    LocalPlayer::Run().goldCount = 100'000;
    LocalPlayer::Run().relicItems[GameDefine::RelicItem::RecoveryHp] = true;
    Hub().ShowShop(nullptr);
    Play("wait 0.5; tap ShopOpenButton; wait 0.5; tap RemoveRelicButton; tap RemoveButton; wait 0.5; tap OkButton");
    EXPECT_FALSE(LocalPlayer::Run().relicItems[GameDefine::RelicItem::RecoveryHp]);

    const int goldBefore = LocalPlayer::Run().goldCount;
    Play("wait 0.5; tap RemoveCloseButton; tap BuyButton; wait 0.5; tap OkButton; wait 0.5; expect SellMark");
    EXPECT_LT(LocalPlayer::Run().goldCount, goldBefore);
    Play("tap BuyButton; wait 0.5");
    EXPECT_EQ(World::FindObject("OkButton"), nullptr);
    // The sold item's buy button looks spent while it is chosen, and only then.
    const auto isSpent = [] { return World::FindObject("BuyButton")->Find("Spent")->IsShown(); };
    EXPECT_TRUE(isSpent());
    Play("tap ShopItem2; wait 0.2");
    EXPECT_FALSE(isSpent());
    Play("tap ShopItem1; wait 0.2");
    EXPECT_TRUE(isSpent());
}

// The back key on the open pause window asks whether to give up, and the window stays; the question's cancel, by
// the back key too, leaves it open. In the training yard there is nothing to give up, and the back key does nothing.
TEST_F(BattleScreen, TheBackKeyOnThePauseWindowAsksToGiveUp) {
    Enter();
    ExpectTheBackKeyOnThePauseWindow(true);
}

TEST_F(BattleScreen, TheBackKeyOnThePauseWindowInTrainingDoesNothing) {
    Enter(100001);
    ExpectTheBackKeyOnThePauseWindow(false);
}

// The button that opens the merchant's goods or a seal stone's choice goes down while its window is up, not drawn
// beside or under it, and stays down once the window is closed; only the next approach offers it again.
TEST_F(BattleScreen, TheButtonThatOpensAWindowGoesDownWithIt) {
    Enter();
    const auto shown = [](const char* inName) {
        const SceneObject* found = World::FindObject(inName);
        return found && found->IsShown();
    };
    struct Case {
        const char* what;
        std::function<void()> approach, leave;
        const char *button, *inside, *close;
    };
    const Case cases[] = {
        {"merchant", [this] { Hub().ShowShop(nullptr); }, [this] { Hub().CloseShop(); }, "ShopOpenButton", "BuyButton",
         "ShopCloseButton"},
        {"seal stone", [this] { Hub().OpenMindStone(nullptr); }, [this] { Hub().CloseMindStone(); }, "OpenStoneButton",
         "BreakSealButton", "StoneCloseButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.approach();
        Play(fmt::format("wait 0.5; tap {}; until shown {}", c.button, c.inside));
        EXPECT_FALSE(shown(c.button));
        // Still standing there: a second touch of the trigger brings back no button over the window.
        c.approach();
        Play("wait 0.2");
        EXPECT_FALSE(shown(c.button));
        EXPECT_TRUE(shown(c.inside));
        Play(fmt::format("tap {}; until gone {}; wait 0.2", c.close, c.inside));
        EXPECT_FALSE(shown(c.button));
        c.leave();
        c.approach();
        Play(fmt::format("until shown {}", c.button));
        c.leave();
    }
}

// The back key closes the merchant's top window and goes back to what lay under it: from the relic removal to his
// goods, from his goods to the run; only then does it pause the run.
TEST_F(BattleScreen, TheBackKeyClosesTheMerchantsWindowsOneByOne) {
    Enter();
    Hub().ShowShop(nullptr);
    const auto shown = [](const char* inName) {
        const SceneObject* found = World::FindObject(inName);
        return found && found->IsShown();
    };
    Play("wait 0.5; tap ShopOpenButton; wait 0.5; tap RemoveRelicButton; wait 0.5");
    ASSERT_TRUE(shown("RemoveCloseButton"));
    Play("key Escape; wait 0.5");
    EXPECT_FALSE(shown("RemoveCloseButton"));
    EXPECT_TRUE(shown("BuyButton"));
    EXPECT_FALSE(shown("ResumeButton"));
    Play("key Escape; wait 0.5");
    EXPECT_FALSE(shown("BuyButton"));
    EXPECT_FALSE(shown("ResumeButton"));
    Play("key Escape; until shown ResumeButton");
}

// With gold enough for some of the goods, the prices of the others, and the buy button's while one of them is
// chosen, stand out in red; those he can pay keep their colours, and all do once he can pay them.
TEST_F(BattleScreen, ThePricesTheGoldDoesNotReachShowInRed) {
    Enter();
    LocalPlayer::Run().goldCount = 100'000;
    Hub().ShowShop(nullptr);
    Play("wait 0.5; tap ShopOpenButton; wait 0.5");
    const auto priceOf = [](const std::string& inName) { return World::FindObject(inName)->Get<Label>(); };
    const auto priceAt = [](int inSlot) {
        return World::FindObject("ShopItem" + std::to_string(inSlot))->Find("Price")->Get<Label>();
    };
    const Color gold = priceAt(1)->color, white = priceOf("ItemPirceLabel")->color;
    const Color red = Color::Hex(0xff6060);
    ASSERT_NE(gold, red);
    std::vector<int> prices;
    for (int slot = 1; slot <= 6; ++slot) prices.push_back(std::stoi(priceAt(slot)->Text()));
    const int least = *std::ranges::min_element(prices), most = *std::ranges::max_element(prices);
    ASSERT_LT(least, most);
    const auto expectMarked = [&](const char* inCase) {
        const int held = LocalPlayer::Run().goldCount;
        for (int slot = 1; slot <= 6; ++slot) {
            EXPECT_EQ(priceAt(slot)->color, prices[slot - 1] > held ? red : gold) << inCase << ", slot " << slot;
            Play("tap ShopItem" + std::to_string(slot) + "; wait 0.1");
            EXPECT_EQ(priceOf("ItemPirceLabel")->color, prices[slot - 1] > held ? red : white)
                << inCase << ", the buy button on slot " << slot;
        }
    };
    expectMarked("rich");
    LocalPlayer::Run().goldCount = least;
    Play("tap ShopItem1; wait 0.1");
    expectMarked("enough for the cheapest");
    LocalPlayer::Run().goldCount = most;
    Play("tap ShopItem1; wait 0.1");
    expectMarked("enough for the dearest");
}

// The same for the passives on offer, as the gold he holds grows with what he picks up and shrinks with what he
// buys while the offer stands, a stage change included.
TEST_F(BattleScreen, ThePassivesOnOfferThatTheGoldDoesNotReachShowTheirPricesInRed) {
    using GameDefine::PassiveType;
    Enter();
    DungeonData& run = LocalPlayer::Run();
    run.heroLevel = 10;
    run.heroPassive[PassiveType::AttackSpeed] = 1;
    run.heroPassive[PassiveType::Hp] = 2;
    run.UpdateSkillPoint();
    run.randomPassive = {PassiveType::AttackPower, PassiveType::AttackSpeed, PassiveType::Hp};
    run.goldCount = 0;
    Hub().AddExp(1, true);
    Play("wait 0.5");
    const auto priceAt = [](int inSlot) {
        return World::FindObject("PassiveOffer" + std::to_string(inSlot))->Find("NeedGold")->Get<Label>();
    };
    const Color gold = Color::Hex(0xffc83c), red = Color::Hex(0xff6060);
    const auto expectMarked = [&](const char* inCase) {
        for (int slot = 1; slot <= 3; ++slot) {
            const int price = std::stoi(priceAt(slot)->Text());
            EXPECT_EQ(priceAt(slot)->color, price > run.goldCount ? red : gold)
                << inCase << ", slot " << slot << " at " << price << " with " << run.goldCount;
        }
    };
    std::vector<int> prices;
    for (int slot = 1; slot <= 3; ++slot) prices.push_back(std::stoi(priceAt(slot)->Text()));
    const int least = *std::ranges::min_element(prices), most = *std::ranges::max_element(prices);
    ASSERT_LT(least, most);
    expectMarked("without gold");
    // The next stage lays the battle screen out again over the same widgets, the offer still standing in red.
    Hub().SetInit();
    Play("wait 0.5");
    expectMarked("without gold, on the next stage");

    run.GetDungeonDropItem({.itemType = GameDefine::ItemType::Gold, .itemAmount = least});
    ASSERT_EQ(run.goldCount, least);
    expectMarked("enough for the cheapest");
    run.GetDungeonDropItem({.itemType = GameDefine::ItemType::Gold, .itemAmount = most - least});
    expectMarked("enough for the dearest");

    const int cheapest = static_cast<int>(std::ranges::min_element(prices) - prices.begin()) + 1;
    Play("tap PassiveOffer" + std::to_string(cheapest) + "; wait 0.5");
    ASSERT_EQ(run.goldCount, most - least);
    expectMarked("after a passive was bought");
    run.GetDungeonDropItem({.itemType = GameDefine::ItemType::Gold, .itemAmount = 100'000});
    expectMarked("rich");
}

TEST_F(BattleScreen, HoldingAButtonWithoutASkillDoesNothing) {
    Enter();
    std::vector<int> skills = hero->unitData->skillIDList;
    skills.at(2) = 0;
    hero->unitSkill->ChangeActiveSkill(skills);
    Hub().allyHud->UpdateSkillHud();
    hero->unitSkill->currentStemina = 1000;
    Play("wait 1; expect SkillButton3/DisableMark; press SkillButton3; wait 1.5");
    EXPECT_EQ(hero->currentPressSkillID, 0);
    Play("release; wait 0.5");
    EXPECT_EQ(hero->aiStateData.reserverSkillID, 0);
}

TEST_F(BattleScreen, AnEarlyBonusCountsTheDropsStillOnTheFloor) {
    Enter();
    const int64_t cubesBefore = LocalPlayer::Account().silverCubeCount;
    LocalPlayer::Run().silverCubeCount = 5;
    LocalPlayer::Run().obtainWeaponLists = {101, 104};
    Hub().ShowClear();
    Hub().ShowDropItem({.itemType = GameDefine::ItemType::SilverCube, .itemImg = "CubeSilver", .itemAmount = 7},
                       {500, 0, 0});
    Play("tap SuccessBonusButton; until shown 12 + 12; wait 5; expect 12 + 12");
    EXPECT_EQ(LocalPlayer::Account().silverCubeCount, cubesBefore + 12);
}

// The bonus grants the run's cubes once more: a run that found none has nothing for it to double, and neither window
// offers a video for it, not even the clear window in the moments before it has counted the floor.
TEST_F(BattleScreen, TheBonusIsOfferedOnlyForARunThatFoundCubes) {
    const std::string granted = "추가 보상을 획득 하였습니다";
    const struct {
        int silver, gold;
        bool offered;
    } runs[] = {{0, 0, false}, {3, 0, true}, {0, 2, true}};
    for (const auto& [silver, gold, offered] : runs)
        for (const bool cleared : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << silver << " silver, " << gold << " gold, " << (cleared ? "cleared" : "fallen"));
            Engine::Reset();
            StartAfresh();
            driver.Reseed(1);
            Enter();
            const int64_t silverBefore = LocalPlayer::Account().silverCubeCount;
            const int64_t goldBefore = LocalPlayer::Account().goldCubeCount;
            LocalPlayer::Run().silverCubeCount = silver;
            LocalPlayer::Run().goldCubeCount = gold;
            const std::string bonus = cleared ? "SuccessBonusButton" : "FailBonusButton";
            Play("watch " + granted);
            if (cleared) {
                // Tapped before the window has counted the floor, as early as a player can.
                Hub().ShowClear();
                Play("until shown " + bonus + "; wait 0.5; tap " + bonus + "; wait 5");
            } else {
                Hub().ShowFail();
                Play("until shown FailLobbyButton; wait 0.5");
                if (offered) Play("tap " + bonus + "; wait 5");
            }
            Play("patience 1 until gone " + bonus);
            Play(offered ? "until seen " + granted : "expect unseen " + granted);
            EXPECT_EQ(LocalPlayer::Account().silverCubeCount, silverBefore + (offered ? silver : 0));
            EXPECT_EQ(LocalPlayer::Account().goldCubeCount, goldBefore + (offered ? gold : 0));
        }
}

// Loot from the last foe may still be flying home when the fallen hero's window opens: it counts in the cubes that
// the window shows, and nothing lands in the run after it, so the lobby pays what the window said.
TEST_F(BattleScreen, TheFailWindowCountsTheLootStillOnItsWayHome) {
    Enter();
    LocalPlayer::Run().silverCubeCount = 5;
    Hub().ShowDropItem({.itemType = GameDefine::ItemType::SilverCube, .itemImg = "CubeSilver", .itemAmount = 7},
                       {500, 0, 0});
    Play("wait 0.5");
    Hub().ShowFail();
    Play("until shown FailLobbyButton; wait 0.5");
    const Label* shown = nullptr;
    for (const Label* label : World::FindObject("FailResult")->GetAllInChildren<Label>())
        if (label->Object().name == "SilverCountLabel") shown = label;
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->PlainText(), "12");
    Play("wait 5");
    EXPECT_EQ(LocalPlayer::Run().silverCubeCount, 12);
}

// Each skill and each weapon that a run can find is named under its icon in the result window, at full size and
// inside its card, in either language; the two lists look alike, and the names of cards side by side read apart.
TEST_F(BattleScreen, TheResultWindowNamesEverySkillAndWeaponFound) {
    Enter();
    const TableManager& tables = LocalPlayer::TableManager();
    std::vector<int> skillsFound, weaponsFound;
    for (const TSkill* skill : tables.skillData.GetAllTable())
        if (tables.skillData.ContainKey(skill->category) && !std::ranges::count(skillsFound, skill->category))
            skillsFound.push_back(skill->category);
    for (const auto& [grade, weapons] : tables.gradeWeaponList)
        for (const TWeapon* weapon : weapons) weaponsFound.push_back(weapon->id);
    ASSERT_GT(skillsFound.size(), 6u);
    ASSERT_GT(weaponsFound.size(), 6u);
    LocalPlayer::Run().obtainSkillList = skillsFound;
    LocalPlayer::Run().obtainWeaponLists = weaponsFound;
    const struct {
        const char* grid;
        const std::vector<int>& found;
        std::function<int(int)> nameOf;
    } lists[] = {
        {"SkillGrid", skillsFound, [&](int inID) { return tables.skillData[inID]->skillName; }},
        {"WeaponGrid", weaponsFound, [&](int inID) { return tables.weaponData[inID]->weaponName; }},
    };
    constexpr float NamesApart = 16;  // between the words of two names side by side
    for (const auto locale : {GameDefine::Locale::KR, GameDefine::Locale::EN}) {
        LocalPlayer::Account().locale = locale;
        Hub().SetInit();
        Hub().ShowFail();
        Play("until shown FailLobbyButton; wait 0.5");
        const SceneObject& window = *World::FindObject("FailResult");
        std::vector<Vec2> cardSizes, viewSizes;
        for (const auto& list : lists) {
            size_t named = 0;
            std::optional<std::pair<std::string, Rect>> before;
            for (const SceneObject* card : window.Find(list.grid)->Children()) {
                if (!card->IsActive()) continue;
                const std::string expected =
                    LocalPlayer::LocaleManager().GetLocaleString(list.nameOf(list.found.at(named++)));
                const SceneObject* nameObject = card->Find("Name");
                ASSERT_TRUE(nameObject) << list.grid << " shows no names";
                Label& name = *nameObject->Get<Label>();
                EXPECT_EQ(name.PlainText(), expected) << list.grid;
                EXPECT_FALSE(expected.empty()) << list.grid << " " << list.found.at(named - 1);
                EXPECT_EQ(name.PrintedFontSize(), name.fontSize) << expected;
                EXPECT_LE(name.PrintedSize().y, name.size.y) << expected;
                const Rect box = RectOnCanvas(*card), text = TextOnCanvas(name);
                EXPECT_EQ(text.Intersection(box).Size(), text.Size()) << expected << " leaves its card";
                if (before) {
                    EXPECT_GE(text.min.x - before->second.max.x, NamesApart) << before->first << " beside " << expected;
                }
                before.emplace(expected, text);
                if (named == 1) cardSizes.push_back(box.Size());
            }
            EXPECT_EQ(named, list.found.size()) << list.grid;
            viewSizes.push_back(RectOnCanvas(*window.Find(list.grid)->Parent()).Size());
        }
        EXPECT_EQ(cardSizes.at(0), cardSizes.at(1)) << "a skill's card and a weapon's";
        EXPECT_EQ(viewSizes.at(0), viewSizes.at(1)) << "the skills' list and the weapons'";
    }
}

// And the numbers over the fight, with its count of hits, which would show through behind the window's title.
TEST_F(BattleScreen, AResultWindowPutsTheControlsAwayUntilTheNextStage) {
    Enter();
    const auto numbersShown = [] {
        return std::ranges::count_if(World::FindAll<UIDamageHud>(),
                                     [](const UIDamageHud* inNumber) { return inNumber->Object().IsShown(); });
    };
    for (const auto show : {&UIInGameManager::ShowFail, &UIInGameManager::ShowClear}) {
        for (int hit = 0; hit < 3; ++hit) Hub().DamageHit(hero, 4321, GameDefine::Damage::Normal);
        Play("wait 0.1");
        EXPECT_GT(numbersShown(), 0);
        (Hub().*show)();
        Play("wait 0.02");
        EXPECT_EQ(numbersShown(), 0);
        Play("wait 0.5; until gone Joystick; until gone AttackButton; until gone PauseButton; until gone 1000/1000");
        Hub().SetInit();
        Play(
            "wait 0.5; expect Joystick; expect PauseButton; expect 1000/1000; until gone FailLobbyButton; until gone "
            "SuccessLobbyButton");
    }
}

// A chain fires as the hero calls out his skill's name, the name far wider than he is: the chain's word, said over
// him, stands beside his figure, off it, and not out past the ends of the name over his head.
TEST_F(BattleScreen, TheChainsWordStandsByTheHeroUnderHisLongSkillName) {
    Enter();
    ObjectTemplate::Load("UIPrefab/Theater")->Instantiate();
    Play("wait 0.1");
    TheaterManager::Instance().SimpleConversation(Camera::Main(), hero, "수호 칼날이 하늘을 가른다");
    Play("wait 0.3");
    Hub().ShowActorState(hero, GameDefine::StateHudType::ChainSkill);
    int shown = 0;
    for (int frame = 0; frame < 20; ++frame) {
        driver.Run(fmt::format("wait {}", Time::FrameSeconds));
        for (const UIInGameStateHud* word : World::FindAll<UIInGameStateHud>()) {
            if (!word->Object().IsShown()) continue;
            const std::optional<Rect> box = WordBox(word->Object());
            const std::optional<Rect> figure =
                FigureOnScreen(*hero, *Camera::Main(), *Hub().uiCamera, *word->Object().Parent());
            ASSERT_TRUE(box && figure);
            ++shown;
            EXPECT_TRUE(box->Intersection(*figure).IsEmpty()) << "the word lies on him at frame " << frame;
            const float apart = std::max(box->min.x - figure->max.x, figure->min.x - box->max.x);
            EXPECT_LT(apart, 24) << "the word stands away from him at frame " << frame;
        }
    }
    EXPECT_GT(shown, 10);
}

// A foe gains speed in a crowd while another, his bar up and a buff's icon under it, walks by in front of him: the
// notice of the first, following him, never lies on the other's bar nor on the icon under it, wherever he passes.
TEST_F(BattleScreen, AFoesNoticeKeepsOffTheBarAndIconsOfAFoeWhoWalksByInACrowd) {
    constexpr int Werewolf = 103;
    Enter();
    AMonsterActor& quick = *StageBuilder::Instance().CreateMonsterActor({5, 0, 4}, Werewolf);
    AMonsterActor& passer = *StageBuilder::Instance().CreateMonsterActor({1, 0, 2}, Werewolf);
    Play("wait 0.1");
    passer.StartBuff(GameDefine::Buff::ArmorDown_1);
    Play("wait 1.5");  // his own notice has gone; the icon stays under his bar
    const auto barOf = [&]() -> std::optional<Rect> {
        for (const UIActorHpHud* bar : World::FindAll<UIActorHpHud>())
            if (bar->Object().IsShown() && bar->actorIdx == passer.actorIdx) return ShownOnCanvas(bar->Object());
        return std::nullopt;
    };
    for (const auto& [before, buff] :
         {std::pair{1.5f, GameDefine::Buff::MoveSpeed_1}, std::pair{2.5f, GameDefine::Buff::AttackUp_1}}) {
        SCOPED_TRACE(fmt::format("{} before him", before));
        Play("wait 2");  // the notice before has gone
        passer.Object().SetPosition({1, 0, 4 - before});
        quick.StartBuff(buff);
        int crossed = 0, together = 0, seen = 0;
        for (int frame = 0; frame < 60; ++frame) {
            Hub().enemyHud->UpdateHp(passer);
            passer.Object().SetPosition({1 + 8 * static_cast<float>(frame) / 60, 0, 4 - before});
            driver.Run(fmt::format("wait {}", Time::FrameSeconds));
            if (frame == 40) driver.Run(fmt::format("shot notice_by_a_passing_bar_{}", before));
            const std::optional<Rect> bar = barOf();
            std::optional<Rect> notice;
            for (const UIInGameBuffIntanceSlot* slot : World::FindAll<UIInGameBuffIntanceSlot>())
                if (slot->Object().IsShown() && slot->target == &quick) notice = ShownOnCanvas(slot->Object());
            if (!bar || !notice) continue;
            ++seen;
            together = bar->Intersection(*notice).IsEmpty() ? 0 : together + 1;
            crossed += together > 1;  // a frame behind him as he steps may be
        }
        EXPECT_GT(seen, 20);
        EXPECT_EQ(crossed, 0) << "frames in a row with the notice on his bar or icon";
    }
}

// Thrown on his back, the hero lies where his head stood: a notice of what befell him, put up then, stands over his
// body rather than on it, so that he is seen; and back on his feet, over his head as before.
TEST_F(BattleScreen, ANoticeOverTheHeroKnockedFlatLeavesHimSeen) {
    Enter();
    const auto noticeAndFigure = [&] {
        std::optional<Rect> notice, figure;
        for (const UIInGameBuffIntanceSlot* slot : World::FindAll<UIInGameBuffIntanceSlot>())
            if (slot->Object().IsShown() && slot->target == hero.Get()) {
                notice = WordBox(slot->Object());
                figure = FigureOnScreen(*hero, *Camera::Main(), *Hub().uiCamera, *slot->Object().Parent());
            }
        return std::pair{notice, figure};
    };
    hero->SetPlayAI(false);
    hero->PlayAnim("Hit_Fall", WrapMode::Once);
    Play("wait 0.5");
    hero->StartBuff(GameDefine::Buff::Burn_1);
    Play("wait 0.1; shot knocked_flat");
    const auto [lying, body] = noticeAndFigure();
    ASSERT_TRUE(lying && body);
    EXPECT_TRUE(lying->Intersection(*body).IsEmpty()) << "the notice lies on him";
    EXPECT_LT(lying->min.y - body->max.y, 40) << "the notice has gone far over him";
}

// A chest's or a boss's loot comes in many kinds at once: the list of counts rises from over the hero towards the top
// of the screen while the banner names the find, and every count reads beside it, as do the banners over the stage.
TEST_F(BattleScreen, TheFoundBannerKeepsClearOfTheLootCountsAndTheBannersOverTheStage) {
    Enter();
    using enum GameDefine::ItemType;
    for (const GameStruct::DropItemData& loot : std::initializer_list<GameStruct::DropItemData>{
             {.itemType = Skill, .itemID = 10005},
             {.itemType = Gold, .itemID = 2, .itemImg = "Item_gold", .itemAmount = 120},
             {.itemType = ChestKey, .itemID = 1, .itemImg = "Item_Key"},
             {.itemType = SilverCube, .itemID = 3, .itemImg = "CubeSilver", .itemAmount = 35},
             {.itemType = GoldCube, .itemID = 4, .itemImg = "CubeGold", .itemAmount = 2},
             {.itemType = Potion, .itemID = 7, .itemImg = "Item_Potion"},
             {.itemType = WeaponCube, .itemID = 5},
             {.itemType = Skill, .itemID = 10006}})
        Hub().GetDropItem(loot);
    Play("wait 0.3");
    const SceneObject& banner = *World::FindObject("BattleItemRoot");
    ASSERT_TRUE(banner.IsShown());
    const Rect band = RectOnCanvas(*banner.Find("Body"));
    std::vector<std::pair<std::string, Rect>> rows;  // each count with its icon
    for (const SceneObject* entry : World::FindObject("LootGrid")->Children()) {
        if (!entry->IsShown() || !entry->Get<UIIngameItemGetHud>()) continue;
        const Rect icon = RectOnCanvas(*entry->Find("ItemImg")), count = RectOnCanvas(*entry->Find("ItemCount"));
        rows.emplace_back(entry->Find("ItemCount")->Get<Label>()->PlainText(),
                          Rect{glm::min(icon.min, count.min), glm::max(icon.max, count.max)});
    }
    ASSERT_EQ(rows.size(), 8u);
    for (size_t one = 0; one < rows.size(); ++one) {
        EXPECT_TRUE(band.Intersection(rows[one].second).IsEmpty()) << rows[one].first;
        for (size_t other = one + 1; other < rows.size(); ++other)
            EXPECT_TRUE(rows[one].second.Intersection(rows[other].second).IsEmpty())
                << rows[one].first << " over " << rows[other].first;
    }
    // The others need not be shown now: the dialog service's banner, the stage's name, the chain banner, the stick.
    const SceneObject* screen = &banner;
    while (screen->Parent()) screen = screen->Parent();
    for (const SceneObject* other :
         {UIDialog::Instance().Object().Find("PlayBanner/Band"), screen->Find("StageNameAnim/Body"),
          screen->Find("ChainBanner/Body"), screen->Find("Joystick")}) {
        ASSERT_TRUE(other);
        EXPECT_TRUE(band.Intersection(RectOnCanvas(*other)).IsEmpty()) << other->Path();
    }
}

/// The names of the buff notices shown, with where they print on the screen.
std::vector<std::pair<std::string, Rect>> BuffNames() {
    std::vector<std::pair<std::string, Rect>> names;
    for (const SceneObject* notice : World::FindObject("BuffInstancePool")->Children()) {
        if (!notice->IsShown() || !notice->Get<UIInGameBuffIntanceSlot>()) continue;
        const Label& name = *notice->Find("BuffLabel")->Get<Label>();
        names.emplace_back(name.Text(), name.Object().GetInParents<Canvas>()->RectOf(name));
    }
    return names;
}

// A foe stands under the stick, a little under its key's label or farther: his notice keeps off the label, as off the
// stick, from its rise to its fade.
TEST_F(BattleScreen, AFoesNoticeByTheStickKeepsOffItsKeysLabel) {
    constexpr int Werewolf = 103;
    constexpr float NoticeOverFeet = 120;  // at most, from his feet to the foot of its words, as it rises
    Enter();
    const Rect key = RectOnCanvas(*World::FindObject("Joystick")->Find("Key"));
    const Camera& eye = *Camera::Main();
    for (const float under : {5.0f, 25.0f, 50.0f}) {
        SCOPED_TRACE(fmt::format("his feet {} under the label", under));
        AMonsterActor& foe = *StageBuilder::Instance().CreateMonsterActor({-3, 0, -2}, Werewolf);
        Play("wait 0.1");
        for (int tries = 0; tries < 4; ++tries) {
            const Vec3 feet = eye.WorldToScreen(foe.Object().Position());
            const Vec2 to = Vec2{key.Center().x, key.min.y - under} + ScreenSize / 2.0f - Vec2(feet);
            foe.Object().SetPosition(eye.ScreenToWorld({feet.x + to.x, feet.y + to.y, feet.z}));
        }
        Play("wait 0.1");
        Hub().StartBuff(&foe, GameDefine::Buff::FrostBite_1);
        int shown = 0;
        for (int frame = 0; frame < 60; ++frame) {
            driver.Run(fmt::format("wait {}", Time::FrameSeconds));
            for (const SceneObject* notice : World::FindObject("BuffInstancePool")->Children()) {
                if (!notice->IsShown() || !notice->Get<UIInGameBuffIntanceSlot>()) continue;
                ++shown;
                Label& name = *notice->Find("Body/BuffLabel")->Get<Label>();
                const Rect words = TextOnCanvas(name), icon = RectOnCanvas(*notice->Find("Body/BuffImg"));
                for (const Rect& part : {words, icon})
                    EXPECT_TRUE(part.Intersection(key).IsEmpty())
                        << fmt::format("frame {}: {} at {:.0f} to {:.0f} under the label at {:.0f} to {:.0f}", frame,
                                       name.PlainText(), part.min.y, part.max.y, key.min.y, key.max.y);
                // By him still, beside the label or just over it, not lifted over the whole stick.
                const float feet = eye.WorldToScreen(foe.Object().Position()).y - ScreenSize.y / 2;
                EXPECT_LT(words.min.y - feet, NoticeOverFeet) << fmt::format(
                    "frame {}: {} stands {:.0f} over his feet", frame, name.PlainText(), words.min.y - feet);
                if (frame == 10 && std::getenv("LAYOUT_SHOTS")) Play(fmt::format("shot stick_notice_{}", int(under)));
            }
        }
        EXPECT_GT(shown, 20);
        Play("wait 3");
        StageBuilder::Instance().DeactiveMonsterActor(&foe);
    }
}

TEST_F(BattleScreen, BuffNoticesShownAtOnceOverOneActorStandInRowsOfTheirOwn) {
    Enter();
    const auto expectApart = [](const char* inCase, size_t inCount) {
        const auto names = BuffNames();
        EXPECT_EQ(names.size(), inCount) << inCase;
        for (size_t one = 0; one < names.size(); ++one)
            for (size_t other = one + 1; other < names.size(); ++other)
                EXPECT_TRUE(names[one].second.Intersection(names[other].second).IsEmpty())
                    << inCase << ": " << names[one].first << " over " << names[other].first;
        return names;
    };
    // Two buffs from one blow, then both ending at once, and a third while the ends still show.
    for (const auto buff : {GameDefine::Buff::AttackSpeedUp_2, GameDefine::Buff::MoveSpeed_2})
        Hub().StartBuff(hero, buff);
    Play("wait 0.3");
    const auto starts = expectApart("two starts", 2);
    Play("wait 2");
    for (const auto buff : {GameDefine::Buff::AttackSpeedUp_2, GameDefine::Buff::MoveSpeed_2})
        Hub().EndBuff(hero, buff);
    Play("wait 0.2");
    Hub().StartBuff(hero, GameDefine::Buff::ArmorDown_1);
    Play("wait 0.1");
    expectApart("two ends and a start", 3);
    // Once they are gone, a notice stands where the first of the two starts did at the same point of its clip.
    Play("wait 2");
    Hub().StartBuff(hero, GameDefine::Buff::AttackUp_1);
    Play("wait 0.3");
    const auto alone = BuffNames();
    ASSERT_EQ(alone.size(), 1u);
    const float lowest = std::min(starts[0].second.min.y, starts[1].second.min.y);
    const float highest = std::max(starts[0].second.min.y, starts[1].second.min.y);
    EXPECT_TRUE(std::abs(alone[0].second.min.y - lowest) < 1 || std::abs(alone[0].second.min.y - highest) < 1);
    EXPECT_GT(highest - lowest, 25);
}

// A foe burnt by a blow that chills him, his number and its burn line over his bar as his frostbite's notice rises
// from his feet: whichever of the two comes first, the notice's name never lies on his number or on its burn line.
TEST_F(BattleScreen, AFoesBuffNoticeReadsClearOfHisOwnNumber) {
    Enter();
    // The hero stands for the foe, one as short as a practice dummy: his notice's rise from his feet would end on his
    // bar and name, and it is lifted over them, where his number stands.
    hero->actorType = GameDefine::EActorType::Monster;
    hero->hudTransform->SetLocalPosition(hero->hudTransform->LocalPosition() * 0.5f);
    const auto hit = [&] {
        Hub().DamageHit(hero, 284, GameDefine::Damage::Normal);
        Hub().DamageHit(hero, 26, GameDefine::Damage::Burn);
    };
    for (const bool isNumberFirst : {true, false}) {
        SCOPED_TRACE(isNumberFirst ? "number first" : "notice first");
        Hub().enemyHud->UpdateHp(*hero);
        if (isNumberFirst) hit(), Play("wait 0.1");
        Hub().StartBuff(hero, GameDefine::Buff::FrostBite_1);
        if (!isNumberFirst) Play("wait 0.1"), hit();
        int together = 0;
        for (int frame = 0; frame < 90; ++frame) {
            driver.Run(fmt::format("wait {}", Time::FrameSeconds));
            const auto names = BuffNames();
            UIDamageHud* number = nullptr;
            for (UIDamageHud* shown : World::FindAll<UIDamageHud>())
                if (shown->Object().IsShown() && shown->idx == hero->actorIdx) number = shown;
            if (names.size() != 1 || !number) continue;
            ++together;
            for (const char* line : {"Label_Damage", "Label_AddDamage"}) {
                Label& label = *number->Object().Find(line)->Get<Label>();
                if (!label.Object().IsShown()) continue;
                EXPECT_TRUE(TextOnCanvas(label).Intersection(names[0].second).IsEmpty())
                    << "frame " << frame << ": " << names[0].first << " on " << label.PlainText();
            }
        }
        EXPECT_GT(together, 20) << "the notice and the number were never shown together";
        Play("wait 3");
    }
}

// A state word stands just under a foe's bar and name as his buff notice is put up, over the place where the notice
// starts its rise, or over where it ends it: the notice keeps off the word and off his bar and name all the way up,
// lifted over them both where it must be, and starts close above them, to read as his.
TEST_F(BattleScreen, ABuffNoticeLiftedOverAWordUnderItsFoesBarKeepsOffHisBarAndName) {
    Enter();
    // The hero stands for a foe here, whose notices rise from his feet to his bar and name; the hero's own stand over
    // his head, where he has no bar.
    hero->actorType = GameDefine::EActorType::Monster;
    // A bar and name over the hero's own point, as over a foe, shown afresh: where his name and his bar lie.
    const auto showBar = [&] {
        Hub().enemyHud->UpdateHp(*hero);
        Play("wait 0.1");
    };
    const auto hisBar = [&]() -> std::optional<std::pair<Rect, Rect>> {
        for (const UIActorHpHud* shown : World::FindAll<UIActorHpHud>())
            if (shown->Object().IsShown() && shown->actorIdx == hero->actorIdx)
                return std::pair{TextOnCanvas(*shown->Object().Find("ActorName")->Get<Label>()),
                                 RectOnCanvas(*shown->Object().Find("HpBar"))};
        return std::nullopt;
    };
    // The notice's name, frame by frame as it rises from the frame it is put up, while his bar shows all the way.
    const auto rise = [&](const std::function<void(const Rect&)>& inEachFrame = {}) {
        Hub().StartBuff(hero, GameDefine::Buff::ArmorDown_1);
        std::vector<Rect> boxes;
        int barless = 0;
        for (int frame = 0; frame < 90; ++frame) {
            if (const auto names = BuffNames(); names.size() == 1) {
                boxes.push_back(names[0].second);
                barless += !hisBar();
                if (inEachFrame) inEachFrame(names[0].second);
            }
            driver.Run(fmt::format("wait {}", Time::FrameSeconds));
        }
        EXPECT_TRUE(BuffNames().empty());
        EXPECT_EQ(barless, 0) << "frames of the notice without his bar";
        return boxes;
    };
    std::optional<std::pair<Rect, Rect>> bar;
    const auto crossesHim = [&](const Rect& inBox) {
        return !inBox.Intersection(bar->first).IsEmpty() || !inBox.Intersection(bar->second).IsEmpty();
    };

    // With nothing in its way it rises under his bar, clear of it.
    showBar();
    bar = hisBar();
    ASSERT_TRUE(bar);
    const std::vector<Rect> alone = rise();
    ASSERT_GT(alone.size(), 2u);
    ASSERT_TRUE(std::ranges::none_of(alone, crossesHim));
    const Rect top = *std::ranges::max_element(alone, {}, [](const Rect& inBox) { return inBox.min.y; });

    // A word over the top of where it starts, or of where it ends, under his bar: too near it for the notice to rise
    // between them.
    for (const auto& [where, over] : {std::pair{"where it starts", alone[1]}, std::pair{"where it ends", top}}) {
        SCOPED_TRACE(where);
        Play("wait 2");  // the word of the row before has gone
        showBar();
        bar = hisBar();
        ASSERT_TRUE(bar);
        const Rect& name = bar->first;
        const Rect& hp = bar->second;
        Hub().ShowActorState(hero, GameDefine::StateHudType::Miss);
        Play("wait 0.1");
        UIInGameStateHud* word = nullptr;
        for (UIInGameStateHud* shown : World::FindAll<UIInGameStateHud>())
            if (shown->Object().IsShown()) word = shown;
        ASSERT_TRUE(word);
        Label& said = *word->Object().GetInChildren<Label>();
        const Rect was = TextOnCanvas(said);
        // It rises as it shows: put a little lower, to stand over the notice's top as the notice is put up.
        const Vec2 to{over.Center().x - was.Center().x, over.max.y - 12 - was.min.y};
        word->KeepAside(word->Object().LocalPosition() + Vec3{to.x, to.y, 0}, 0);
        Play("wait 0.05");
        const Rect under = TextOnCanvas(said);
        ASSERT_FALSE(under.Intersection(over).IsEmpty());
        ASSERT_LT(under.max.y, std::min(name.min.y, hp.min.y));

        int onTheWord = 0;
        const std::vector<Rect> lifted = rise([&](const Rect& inNotice) {
            if (said.Object().IsShown() && !inNotice.Intersection(TextOnCanvas(said)).IsEmpty()) ++onTheWord;
        });
        ASSERT_FALSE(lifted.empty());
        EXPECT_EQ(onTheWord, 0) << "frames with the notice on the word";
        EXPECT_EQ(std::ranges::count_if(lifted, crossesHim), 0) << "frames with the notice on his bar or name";
        EXPECT_LT(lifted.front().min.y - std::max(name.max.y, hp.max.y), alone[1].Size().y)
            << "the notice starts far above his name";
    }
}

// A boss refuses every blow of a quick string of hits: while his "IMMUNE" shows, a refusal is that word and stacks no
// other over it; a different word stands beside it, and a refusal after the word has gone shows it again.
TEST_F(BattleScreen, AWordSaidAgainOverOneActorWhileItShowsIsThatWord) {
    Enter();
    const auto shownWords = [] {
        std::vector<std::string> shown;
        for (const UIInGameStateHud* word : World::FindAll<UIInGameStateHud>())
            if (word->Object().IsShown()) shown.push_back(word->Object().Find("StateLabel")->Get<Label>()->Text());
        std::ranges::sort(shown);
        return shown;
    };
    for (int blow = 0; blow < 7; ++blow) {
        Hub().ShowActorState(hero, GameDefine::StateHudType::IMMUNE);
        Play("wait 0.15");
    }
    EXPECT_EQ(shownWords(), std::vector<std::string>{"IMMUNE"});
    Hub().ShowActorState(hero, GameDefine::StateHudType::Miss);
    Play("wait 0.1");
    EXPECT_EQ(shownWords(), (std::vector<std::string>{"IMMUNE", "MISS"}));
    // A word's clip lasts 0.8 s: the refusal at 0.9 s, after the first word had gone, showed a new one.
    Play("wait 0.45");
    EXPECT_EQ(shownWords(), (std::vector<std::string>{"IMMUNE", "MISS"}));
    Play("wait 0.15");
    EXPECT_EQ(shownWords(), std::vector<std::string>{"MISS"});
    Play("wait 0.15");
    EXPECT_TRUE(shownWords().empty());
}

// Over the sand and the pale yellow of the boss's light pillars, a state word and a buff's name keep a dark ground
// round their letters: a pale "RESIST" and a white "Burn" with only their thin outlines were lost on them. The shade
// under them moves no word: what the words make room for is their letters and icons alone.
TEST_F(BattleScreen, TheStateWordsAndBuffNamesReadOnSandAndBrightLight) {
    if (!Window::IsOpen()) Window::Open(Window::Mode::Offscreen);
    Enter();
    constexpr Vec2i Size{1280, 720};
    constexpr int Band = 4;        // screen points round the letters' box, the ground they are read on
    constexpr float Darker = 110;  // at least, of 255, between the letters' brightness and that ground's
    const auto brightness = [](Color32 inPixel) { return 0.3f * inPixel.r + 0.59f * inPixel.g + 0.11f * inPixel.b; };
    for (const auto& [ground, hex] :
         {std::pair{"sand", 0xe8c08au}, {"a light pillar", 0xfff3a8u}, {"white", 0xffffffu}}) {
        const std::string tag = fmt::format("on {}: ", ground);
        Camera::Main()->background = Color::Hex(hex);
        Hub().ShowActorState(hero, GameDefine::StateHudType::Resist);
        Hub().StartBuff(hero, GameDefine::Buff::Burn_1);
        Play("wait 0.3");  // both at their full strength
        Renderer renderer(false);
        const std::vector<Color32> pixels = renderer.Capture(Size, 0);
        const auto at = [&](int inX, int inY) { return pixels[size_t((Size.y - 1 - inY) * Size.x + inX)]; };
        std::vector<Label*> labels;
        for (UIInGameStateHud* word : World::FindAll<UIInGameStateHud>())
            if (word->Object().IsShown()) labels.push_back(word->Object().Find("Body/StateLabel")->Get<Label>());
        for (UIInGameBuffIntanceSlot* notice : World::FindAll<UIInGameBuffIntanceSlot>())
            if (notice->Object().IsShown()) labels.push_back(notice->Object().Find("Body/BuffLabel")->Get<Label>());
        ASSERT_EQ(labels.size(), 2u) << tag;
        for (Label* label : labels) {
            const Rect box = TextBox(*label, *label->Object().GetInParents<Canvas>());
            const Vec2 min = box.min + ScreenSize / 2.0f, max = box.max + ScreenSize / 2.0f;
            float letters = 0, round = 0;
            int letterCount = 0, roundCount = 0;
            for (int y = int(min.y) - Band; y <= int(max.y) + Band; ++y)
                for (int x = int(min.x) - Band; x <= int(max.x) + Band; ++x) {
                    if (x < 0 || y < 0 || x >= Size.x || y >= Size.y) continue;
                    const bool isInside = x >= int(min.x) && x <= int(max.x) && y >= int(min.y) && y <= int(max.y);
                    const float seen = brightness(at(x, y));
                    if (!isInside)
                        round += seen, ++roundCount;
                    else if (seen > 200)
                        letters += seen, ++letterCount;
                }
            ASSERT_GT(letterCount, 40) << tag << label->PlainText() << ": its letters are not drawn bright";
            ASSERT_GT(roundCount, 100) << tag << label->PlainText();
            EXPECT_GT(letters / float(letterCount) - round / float(roundCount), Darker)
                << tag << label->PlainText() << ": its letters are lost on the ground round them";
            SceneObject& word = *label->Object().Parent()->Parent();
            const std::optional<Rect> kept = WordBox(word);
            SceneObject& shade = *word.Find("Body/Shade");
            shade.Hide();
            const std::optional<Rect> unshaded = WordBox(word);
            shade.Show();
            ASSERT_TRUE(kept && unshaded);
            EXPECT_EQ(kept->min, unshaded->min) << tag << label->PlainText() << ": its shade is taken for a word";
            EXPECT_EQ(kept->max, unshaded->max) << tag << label->PlainText() << ": its shade is taken for a word";
        }
        Play("wait 1.5");  // both gone
    }
}

TEST_F(BattleScreen, ThePlayTimeLeavesItsZeroesOutInEitherLanguage) {
    LocalPlayer::Instance().StartRoutine(&LocalPlayer::Cor_InitGame);
    Play("wait 0.5");
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "", ""}, {3607, "1시간 7초", "1h 7s"}, {125, "2분 5초", "2m 5s"}, {86'401, "1초", "1s"}};
    for (const auto& [seconds, korean, english] : cases) {
        LocalPlayer::Account().locale = GameDefine::Locale::KR;
        EXPECT_EQ(ResultWindow::PlayTimeText(seconds * Clock::TicksPerSecond), korean);
        LocalPlayer::Account().locale = GameDefine::Locale::EN;
        EXPECT_EQ(ResultWindow::PlayTimeText(seconds * Clock::TicksPerSecond), english);
    }
}

}  // namespace
