#include "tests/play/driver/PlayDriver.h"

#include <filesystem>
#include <map>
#include <numeric>

#include "actors/AHeroActor.h"
#include "data/LocalPlayer.h"
#include "data/helpers/DropFunctions.h"
#include "data/records/LocalDataSetting.h"
#include "engine/Engine.h"
#include "engine/animation/StateMachine.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/SaveStore.h"
#include "engine/platform/Window.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchRouter.h"
#include "stages/GameSceneManager.h"
#include "stages/StageBuilder.h"
#include "tests/play/driver/FightBot.h"
#include "ui/ingame/UIInGameManager.h"
#include "voxel/model/DefaultModel.h"

namespace {

using EventType = Input::Event::Type;

constexpr float PatienceSeconds = 60;
constexpr int DragFrames = 8;

std::vector<Widget*> VisibleWidgets() {
    std::vector<Widget*> visible;
    for (const Canvas* canvas : Canvas::FrontToBack())
        for (const auto& [widget, alpha, depth, clip] : canvas->ShownWidgets())
            if (const Rect box = clip.Intersection(canvas->RectOf(*widget)); alpha > 0 && box.Contains(box.Center()))
                visible.push_back(widget);
    return visible;
}

/// A name, the end of a path such as "0007/Knob", or a label's text.
bool IsTarget(const Widget& inWidget, std::string_view inTarget) {
    const auto* label = dynamic_cast<const Label*>(&inWidget);
    if (inWidget.Object().name == inTarget || (label && label->PlainText() == inTarget)) return true;
    return inTarget.find('/') != inTarget.npos && inWidget.Object().Path().ends_with("/" + std::string(inTarget));
}

std::vector<Widget*> Matches(std::string_view inTarget) {
    std::vector<Widget*> matches = VisibleWidgets();
    std::erase_if(matches, [&](const Widget* inWidget) { return !IsTarget(*inWidget, inTarget); });
    return matches;
}

/// A point at which a touch reaches the widget, or the touchable one that it sits on.
std::optional<Vec2> TouchPoint(const Widget& inWidget) {
    const auto point = TouchRouter::ScreenPointOf(inWidget);
    const Widget* reached = point ? TouchRouter::WidgetAt(*point) : nullptr;
    for (const SceneObject* object = &inWidget.Object(); reached && object; object = object->Parent())
        if (object == &reached->Object()) return point;
    return std::nullopt;
}

Vec2 TouchPointOf(std::string_view inTarget) {
    for (const Widget* widget : Matches(inTarget))
        if (const auto point = TouchPoint(*widget)) return *point;
    throw std::runtime_error(fmt::format("'{}' is hidden, covered or off the screen", inTarget));
}

float NumberOf(std::string_view inWord) {
    const auto number = Text::ToFloat(inWord);
    if (!number) throw std::runtime_error(fmt::format("'{}' is not a number", inWord));
    return *number;
}

}  // namespace

PlayDriver::PlayDriver(std::string inShotsFolder, uint64_t inSeed)
    : shotsFolder(std::move(inShotsFolder)), random(inSeed) {
    formerListener = Log::SetListener([this](Log::Level inLevel, const std::string& inText) {
        if (inLevel >= Log::Level::Missing)
            loggedProblems += "\n  " + inText;
        else
            fmt::print("log: {}\n", inText);
    });
}

PlayDriver::~PlayDriver() {
    Log::SetListener(std::move(formerListener));
}

void PlayDriver::Run(std::string_view inLine) {
    const std::vector<std::string_view> words = Text::Words(inLine);
    if (words.empty() || words[0].starts_with('#')) return;
    const auto from = [&](size_t inWord) {
        return inWord < words.size() ? std::string(words[inWord].begin(), words.back().end()) : std::string();
    };
    const std::string_view command = words[0];
    const std::string rest = from(1);

    if (command == "repeat" && words.size() >= 3) {
        const std::string body = from(2);
        for (int time = static_cast<int>(NumberOf(words[1])); time > 0; --time)
            for (const std::string_view part : Text::Split(body, ';')) Run(part);
    } else if (command == "wait") {
        Wait(NumberOf(rest));
    } else if (command == "until" && rest.starts_with("scene ")) {
        Until([&] { return World::SceneName() == from(2); });
    } else if (command == "until" && rest.starts_with("shown ")) {
        Until([&] { return !Matches(from(2)).empty(); });
    } else if (command == "until" && rest.starts_with("gone ")) {
        Until([&] { return Matches(from(2)).empty(); });
    } else if (command == "expect" && words.size() == 3 && words[1] == "file") {
        ExpectFile(std::string(words[2]));
    } else if (command == "expect" && words.size() >= 4 && words[1] == "hero") {
        ExpectHero(words[2], from(3));
    } else if (command == "expect") {
        if (Matches(rest).empty()) throw std::runtime_error("it is not shown");
    } else if (command == "tap" || command == "press") {
        Press(TouchPointOf(rest));
        if (command == "tap") Release();
    } else if (command == "release") {
        Release();
    } else if (command == "drag" && words.size() >= 4) {
        Press(TouchPointOf({words[1].begin(), words.end()[-3].end()}));
        DragBy({NumberOf(words.end()[-2]), NumberOf(words.back())});
        Release();
    } else if (command == "finger" && words.size() >= 3) {
        PutFinger(static_cast<int>(NumberOf(words[1])), TouchPointOf(from(2)));
    } else if (command == "lift" && words.size() == 2) {
        LiftFinger(static_cast<int>(NumberOf(words[1])));
    } else if ((command == "down" || command == "up") && words.size() == 2) {
        Input::Post({.type = command == "down" ? EventType::KeyDown : EventType::KeyUp, .text = std::string(words[1])});
        Step();
    } else if (command == "key") {
        Strike(rest);
    } else if (command == "hold" && words.size() == 3) {
        Hold(std::string(words[1]), NumberOf(words[2]));
    } else if (command == "type") {
        Input::Post({.type = EventType::Text, .text = rest});
        Step();
    } else if (command == "screen") {
        PrintScreen();
    } else if (command == "shot") {
        std::filesystem::create_directories(shotsFolder);
        if (!Window::SavePicture(shotsFolder + "/" + rest + ".png")) throw std::runtime_error("it cannot be written");
    } else if (command == "fight" && (rest.empty() || rest == "still")) {
        Fight(rest.empty() ? FightBot::Style::Dodging : FightBot::Style::Still);
    } else if (command == "fight" && words.size() == 3 && words[1] == "for") {
        Fight(FightBot::Style::Dodging, NumberOf(words[2]));
    } else if (command == "fight" && rest == "human") {
        Fight(FightBot::Style::Human);
    } else if (command == "drop" && (words.size() == 2 || words.size() == 3)) {
        Drop(static_cast<int>(NumberOf(words[1])), words.size() == 3 ? static_cast<int>(NumberOf(words[2])) : 1);
    } else if (command == "run" && words.size() == 4) {
        ExpectRun(words[1], words[2], NumberOf(words[3]));
    } else if (command == "keep" && words.size() >= 3) {
        Keep(words[1], from(2));
    } else if (command == "saved" && words.size() == 4 && kept.contains(words[3])) {
        ExpectSaved(words[1], words[2], kept.find(words[3])->second);
    } else if (command == "saved" && words.size() == 4) {
        ExpectSaved(words[1], words[2], NumberOf(words[3]));
    } else if (command == "monkey") {
        Monkey(NumberOf(rest));
    } else {
        throw std::runtime_error("unknown command");
    }
    CheckLog();
}

void PlayDriver::ExpectHero(std::string_view inWhat, const std::string& inName) const {
    const AHeroActor* hero = GameSceneManager::IsInit() ? GameSceneManager::Instance().heroActor.Get() : nullptr;
    if (!hero) throw std::runtime_error("there is no hero");
    if (inWhat == "model") {
        if (hero->currentModelName != inName)
            throw std::runtime_error(fmt::format("the hero wears the model {}", hero->currentModelName));
    } else if (inWhat == "motion") {
        if (std::to_string(hero->unitData->equipMotionID) != inName)
            throw std::runtime_error(fmt::format("the hero moves as unit {}", hero->unitData->equipMotionID));
    } else if (inWhat == "wears") {
        bool isWorn = false;
        for (int socket = 0; socket < static_cast<int>(GameDefine::AccType::Max); ++socket) {
            const SceneObject* acc = hero->defaultModel->WornAcc(static_cast<GameDefine::AccType>(socket));
            isWorn = isWorn || (acc && acc->name == inName);
        }
        if (!isWorn) throw std::runtime_error("the hero does not wear it");
    } else {
        throw std::runtime_error("the hero has no such thing");
    }
}

void PlayDriver::ExpectFile(const std::string& inName) {
    const std::string path = Application::DataFolder() + "/" + inName;
    const auto content = Files::Read(path);
    if (!content) throw std::runtime_error("there is no such file in the data folder");
    constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";
    if (inName.ends_with(".png") && !content->starts_with(PngSignature)) throw std::runtime_error("it is not a PNG");
}

void PlayDriver::CheckLog() {
    if (!loggedProblems.empty()) throw std::runtime_error("the game logged:" + std::exchange(loggedProblems, {}));
}

void PlayDriver::Step() {
    Engine::Step();
    CheckLog();
}

void PlayDriver::Wait(float inSeconds) {
    for (int frames = RoundToInt(inSeconds / Time::FrameSeconds); frames > 0; --frames) Step();
}

void PlayDriver::Until(const std::function<bool()>& inCondition) {
    for (const double end = Time::RealNow() + PatienceSeconds; !inCondition(); Step())
        if (Time::RealNow() > end) throw std::runtime_error("timed out");
}

void PlayDriver::Press(Vec2 inPoint) {
    Input::Post({EventType::Down, Input::Event::LeftMouse, finger = inPoint});
    Step();
}

void PlayDriver::PutFinger(int inFinger, Vec2 inPoint) {
    if (inFinger < 1 || fingers.contains(inFinger))
        throw std::runtime_error("that finger is down already, or is not one");
    Input::Post({EventType::Down, inFinger, fingers[inFinger] = inPoint});
    Step();
}

void PlayDriver::LiftFinger(int inFinger) {
    const auto down = fingers.find(inFinger);
    if (down == fingers.end()) throw std::runtime_error("that finger is not down");
    Input::Post({EventType::Up, inFinger, down->second});
    fingers.erase(down);
    Step();
}

void PlayDriver::DragBy(Vec2 inOffset) {
    for (int frame = 0; frame < DragFrames; ++frame) {
        Input::Post({EventType::Move, Input::Event::LeftMouse, finger += inOffset / float(DragFrames)});
        Step();
    }
}

void PlayDriver::Release() {
    Input::Post({EventType::Up, Input::Event::LeftMouse, finger});
    Step();
}

void PlayDriver::Strike(const std::string& inKey) {
    for (const EventType type : {EventType::KeyDown, EventType::KeyUp}) {
        Input::Post({.type = type, .text = inKey});
        Step();
    }
}

void PlayDriver::Hold(const std::string& inKey, float inSeconds) {
    Input::Post({.type = EventType::KeyDown, .text = inKey});
    Wait(inSeconds);
    Input::Post({.type = EventType::KeyUp, .text = inKey});
    Step();
}

void PlayDriver::Monkey(float inSeconds) {
    static const char* const keys[] = {"W", "A", "S", "D", "J", "K", "L", ";", "Space", "Q", "M", "Escape"};
    const double start = Time::RealNow();
    double lastTouchable = start, longestUntouchable = 0;
    std::string untouchableScene;
    std::map<std::string, double> secondsIn;
    for (const double end = start + inSeconds; Time::RealNow() < end && !Application::IsQuitting();) {
        const double before = Time::RealNow();
        const std::string scene = World::SceneName();
        const int choice = random.Range(0, 4);
        if (choice == 0) {
            Strike(keys[random.Range(0, int(std::size(keys)))]);
        } else {
            std::vector<Widget*> targets = VisibleWidgets();
            std::erase_if(targets, [](Widget* inWidget) { return !inWidget->touchable; });
            const auto aimed =
                targets.empty() ? std::nullopt : TouchPoint(*targets[random.Range(0, int(targets.size()))]);
            if (aimed) lastTouchable = Time::RealNow();
            if (Time::RealNow() - lastTouchable > longestUntouchable)
                std::tie(longestUntouchable, untouchableScene) = std::pair(Time::RealNow() - lastTouchable, scene);
            Press(aimed.value_or(ScreenSize * Vec2{random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)}));
            if (choice == 1) DragBy(random.InsideUnitCircle() * 300.0f);
            Release();
        }
        Wait(random.Range(0.0f, 0.3f));
        secondsIn[scene] += Time::RealNow() - before;
    }
    std::string spent;
    for (const auto& [scene, seconds] : secondsIn) spent += fmt::format(" {} {:.0f}", scene, seconds);
    fmt::print("monkey: {:.0f} s, ending in {}{}; at most {:.0f} s with nothing to touch, in {}; s in each scene:{}\n",
               Time::RealNow() - start, World::SceneName(), Application::IsQuitting() ? " as the game quit" : "",
               longestUntouchable, untouchableScene, spent);
}

void PlayDriver::Drop(int inItemID, int inAmount) {
    Until([] { return GameSceneManager::IsInit() && GameSceneManager::Instance().heroActor; });
    if (!LocalPlayer::TableManager().itemData.GetTable(inItemID)) throw std::runtime_error("there is no such item");
    GameStruct::DropItemData drop = StaticFunction::ItemIDToDropItemData(inItemID);
    drop.itemAmount = inAmount;
    UIInGameManager::Instance().ShowDropItem(drop, GameSceneManager::Instance().heroActor->Position());
    Step();
}

void PlayDriver::Fight(FightBot::Style inStyle, float inSeconds) {
    constexpr float ProgressDistance = 15;
    Until([] { return GameSceneManager::IsInit() && GameSceneManager::Instance().heroActor; });
    const Ref<AHeroActor> hero = GameSceneManager::Instance().heroActor;
    const double start = Time::RealNow();
    const double stopAt = Time::Now() + inSeconds;
    const auto outcome = [&]() -> std::string {
        if (!hero) return "scene " + World::SceneName();
        if (Time::Now() >= stopAt) return "time";
        if (!Matches("FailLobbyButton").empty()) return "fail window";
        if (!Matches("SuccessLobbyButton").empty()) return "clear window";
        return {};
    };
    Until([&] { return hero->aiController && hero->aiController->IsEnabled(); });

    FightBot bot(*hero, inStyle, &random);
    float health = 1;  // as the hero last stood, since a scene change takes the hero away
    while (outcome().empty()) {
        const Vec3 from = hero->Position();
        const int damageDealt = LocalPlayer::Run().attackDamage;
        Until([&] {
            if (!outcome().empty()) return true;
            health = std::max(hero->GetHpPer(), 0.0f);
            bot.Think();
            return Distance(from, hero->Position()) > ProgressDistance || LocalPlayer::Run().attackDamage > damageDealt;
        });
    }
    bot.Rest();
    fmt::print("fight: {} after {:.0f} s, hero at {:.0f}% health, level {}\n", outcome(), Time::RealNow() - start,
               health * 100, LocalPlayer::Run().heroLevel);
}

void PlayDriver::ExpectRun(std::string_view inField, std::string_view inComparison, float inNumber) const {
    const DungeonData& run = LocalPlayer::Run();
    const AHeroActor* hero = GameSceneManager::IsInit() ? GameSceneManager::Instance().heroActor.Get() : nullptr;
    const auto count = [](const auto& inFlags, auto inWhich) {
        return static_cast<float>(std::ranges::count_if(inFlags, inWhich));
    };
    float value = 0;
    if (inField == "gold") {
        value = static_cast<float>(run.goldCount);
    } else if (inField == "keys") {
        value = static_cast<float>(run.chestKeyCount);
    } else if (inField == "weapon" && hero) {
        value = static_cast<float>(hero->unitData->weaponData->weaponTable->id);
    } else if (inField == "cubes") {
        value = count(run.equipWeaponCube, [](int inID) { return inID != 0; });
    } else if (inField == "relics") {
        value = count(run.relicItems, [](bool inOwned) { return inOwned; });
    } else if (inField == "combatStone" || inField == "guardStone") {
        value = static_cast<float>(
            run.mindStoneLevel[inField == "combatStone" ? GameDefine::MindStone::Red : GameDefine::MindStone::Blue]);
    } else if (inField == "passivePoints") {
        value = static_cast<float>(run.remainPassivePoint);
    } else if (inField == "passives") {
        value = static_cast<float>(std::accumulate(run.heroPassive.begin(), run.heroPassive.end(), 0));
    } else if (inField == "stick" && hero) {
        value = hero->aiStateData.IsJoystickHeld() ? 1 : 0;
    } else if (inField == "held" && hero) {
        value = static_cast<float>(hero->currentPressSkillID);
    } else if (inField.starts_with("cooling") && inField.size() == 8 && hero) {
        const std::vector<SkillPtr>& skills = hero->unitSkill->GetSkillDataByType(GameDefine::SkillType::Skill);
        const size_t slot = static_cast<size_t>(inField.back() - '1');
        if (slot >= skills.size()) throw std::runtime_error("the hero has no such skill");
        value = skills[slot]->coolTime - skills[slot]->currentCoolTime;
    } else if (inField == "buff") {
        value = run.isInGameBuff ? 1 : 0;
    } else if (inField == "curses") {
        value = count(StageBuilder::Instance().activeAnemyActors, [](const auto& inEntry) {
            return inEntry.second && !inEntry.second->IsDie() &&
                   inEntry.second->actorType == GameDefine::EActorType::Curse;
        });
    } else {
        throw std::runtime_error("the run has no such number");
    }
    const bool holds = inComparison == ">"   ? value > inNumber
                       : inComparison == "<" ? value < inNumber
                       : inComparison == "=" ? value == inNumber
                                             : throw std::runtime_error("the comparison is >, < or =");
    if (!holds) throw std::runtime_error(fmt::format("the run's {} is {}", inField, value));
}

void PlayDriver::ExpectSaved(std::string_view inField, std::string_view inComparison, float inNumber) const {
    const Value account = SaveStore(std::string(LocalDataSetting::AccountDataName) + ".txt").Load("AccountData");
    const Value* field = account.Find(inField);
    const auto saved = field ? Text::ToFloat(field->text) : std::nullopt;
    if (!saved) throw std::runtime_error("the saved account holds no such number");
    const bool holds = inComparison == ">"   ? *saved > inNumber
                       : inComparison == "<" ? *saved < inNumber
                       : inComparison == "=" ? *saved == inNumber
                                             : throw std::runtime_error("the comparison is not >, < or =");
    if (!holds) throw std::runtime_error(fmt::format("it is {}", field->text));
}

void PlayDriver::Keep(std::string_view inName, std::string_view inTarget) {
    for (const Widget* widget : Matches(inTarget)) {
        const auto* label = dynamic_cast<const Label*>(widget);
        if (!label) continue;
        std::string digits = label->PlainText();
        std::erase(digits, ',');
        const auto number = Text::ToFloat(digits);
        if (!number) throw std::runtime_error(fmt::format("'{}' is not a number", label->PlainText()));
        kept[std::string(inName)] = *number;
        fmt::print("keep: {} = {}\n", inName, *number);
        return;
    }
    throw std::runtime_error("no such label is shown");
}

void PlayDriver::PrintScreen() const {
    fmt::print("scene {}\n", World::SceneName());
    for (Widget* widget : VisibleWidgets()) {
        if (const auto* label = dynamic_cast<Label*>(widget)) fmt::print("label {}\n", label->PlainText());
        if (widget->touchable && TouchPoint(*widget)) fmt::print("touch {}\n", widget->Object().name);
    }
}
