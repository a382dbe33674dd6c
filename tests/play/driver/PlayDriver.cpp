/*
 * Plays a script against the running game: Run takes one line, posts the input it asks for or
 * checks the game's state, and throws std::runtime_error when a command cannot be done or a check
 * fails. Lines go to RunSeedReading, then RunReading, then the chain in Run, and the first to know
 * the form takes it. Frames go by through Step, which also feeds the watches and turns logged
 * problems into failures. Waiting goes through Until, bounded by `patience`. Notes, watches, the
 * pressed fingers and the chosen seal stone last from one line to the next, so the order of a
 * script's lines matters.
 */
#include "tests/play/driver/PlayDriver.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <numeric>

#include "actors/AHeroActor.h"
#include "actors/AMonsterActor.h"
#include "actors/cast/AGoddessActor.h"
#include "data/LocalPlayer.h"
#include "data/helpers/DropFunctions.h"
#include "data/records/LocalDataSetting.h"
#include "data/services/LocaleManager.h"
#include "data/tables/TRelic.h"
#include "data/tables/TSkill.h"
#include "data/tables/TWeapon.h"
#include "engine/Engine.h"
#include "engine/animation/StateMachine.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Application.h"
#include "engine/platform/SaveStore.h"
#include "engine/platform/Window.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TouchRouter.h"
#include "stages/GameSceneManager.h"
#include "stages/StageBuilder.h"
#include "stages/dungeon/RoomFinder.h"
#include "stages/objects/InGameBuffStone.h"
#include "stages/objects/InGameMerchant.h"
#include "stages/objects/InGameMindStone.h"
#include "stages/objects/NextStagePortal.h"
#include "stages/theater/TheaterManager.h"
#include "stages/theater/UISimpleConversation.h"
#include "tests/play/driver/FightBot.h"
#include "ui/ingame/UIInGameManager.h"
#include "ui/ingame/pause/UIInGameSkillChange.h"
#include "ui/ingame/pause/UIInGameWeaponChange.h"
#include "ui/ingame/shop/UIInGameShop.h"
#include "voxel/model/DefaultModel.h"

namespace {

using EventType = Input::Event::Type;

// An offset is spread over this many moves, one a frame, so that the game sees the finger travel:
// 80 units become eight moves of 10.
constexpr int DragFrames = 8;

// Runs from the front canvas to the back, which callers rely on when they take the first match. A
// widget counts if it is not wholly transparent and its clip leaves some of it; whether another
// widget covers it is not asked here, so `expect` can pass on a widget that `tap` cannot reach.
std::vector<Widget*> VisibleWidgets() {
    std::vector<Widget*> visible;
    for (const Canvas* canvas : Canvas::FrontToBack())
        for (const auto& [widget, alpha, depth, clip] : canvas->ShownWidgets())
            if (const Rect box = clip.Intersection(canvas->RectOf(*widget)); alpha > 0 && box.Contains(box.Center()))
                visible.push_back(widget);
    return visible;
}

// A script's command is one line, so a label of two lines is named with a backslash and an n
// between them: the line break becomes those two characters before the texts are compared.
std::string WrittenOnOneLine(std::string_view inText) {
    std::string written;
    for (const char letter : inText) written += letter == '\n' ? std::string("\\n") : std::string(1, letter);
    return written;
}

/// A name, the end of a path such as "0007/Knob", or a label's text (in which \n stands for a line break).
bool IsTarget(const Widget& inWidget, std::string_view inTarget) {
    const auto* label = dynamic_cast<const Label*>(&inWidget);
    if (inWidget.Object().name == inTarget) return true;
    if (label && (label->PlainText() == inTarget || WrittenOnOneLine(label->PlainText()) == inTarget)) return true;
    // The slash put in front makes the match begin at a whole name: "0007/Knob" fits a path ending
    // in "/0007/Knob", but not one ending in "/10007/Knob". A target without a slash is never
    // taken as a path.
    return inTarget.find('/') != inTarget.npos && inWidget.Object().Path().ends_with("/" + std::string(inTarget));
}

// Keeps the order of VisibleWidgets, so the first match is on the frontmost canvas that has one.
std::vector<Widget*> Matches(std::string_view inTarget) {
    std::vector<Widget*> matches = VisibleWidgets();
    std::erase_if(matches, [&](const Widget* inWidget) { return !IsTarget(*inWidget, inTarget); });
    return matches;
}

/// A point at which a touch reaches the widget, or the touchable one that it sits on.
std::optional<Vec2> TouchPoint(const Widget& inWidget) {
    const auto point = TouchRouter::ScreenPointOf(inWidget);
    const Widget* reached = point ? TouchRouter::WidgetAt(*point) : nullptr;
    // Climbs from the widget to its parents until it meets what the touch hit. A label on a button
    // passes, since the button is above it in the tree; a window lying over both is not among the
    // parents, and neither is a child of the widget, so these give nothing.
    for (const SceneObject* object = &inWidget.Object(); reached && object; object = object->Parent())
        if (object == &reached->Object()) return point;
    return std::nullopt;
}

// Of several matches, takes the first that a touch reaches, so a covered twin does not stop the
// command. With none it throws, as a touch sent anyway would land on whatever lies on top.
Vec2 TouchPointOf(std::string_view inTarget) {
    for (const Widget* widget : Matches(inTarget))
        if (const auto point = TouchPoint(*widget)) return *point;
    throw std::runtime_error(fmt::format("'{}' is hidden, covered or off the screen", inTarget));
}

/// A number, or a sum such as "512-170+10" (kept numbers make one).
float NumberOf(std::string_view inWord) {
    float sum = 0;
    for (size_t start = 0; start < inWord.size();) {
        // The search starts one letter after the term's start, so a leading sign stays with its
        // own term. "512-170+10" splits into 512, -170 and +10 and gives 352; the plus is cut off
        // before the number is read.
        size_t end = inWord.find_first_of("+-", start + 1);
        end = end == inWord.npos ? inWord.size() : end;
        const std::string_view term = inWord.substr(start, end - start);
        const auto number = Text::ToFloat(term.starts_with('+') ? term.substr(1) : term);
        if (!number) throw std::runtime_error(fmt::format("'{}' is not a number", inWord));
        sum += *number;
        start = end;
    }
    // The loop above does not run for an empty word and would leave a sum of 0, which a missing
    // argument must not pass for.
    if (inWord.empty()) throw std::runtime_error("a number is missing");
    return sum;
}

/// "1060", "530 + 530" as the clear window writes a doubled pay, "1,270 - 100".
float SumOf(std::string_view inText) {
    // Without spaces and thousands commas the text is a sum that NumberOf can read: "1,270 - 100"
    // becomes "1270-100" and gives 1170.
    std::string sum(inText);
    std::erase_if(sum, [](char inLetter) { return inLetter == ' ' || inLetter == ','; });
    return NumberOf(sum);
}

SaveStore AccountStore() {
    return SaveStore(std::string(LocalDataSetting::AccountDataName) + ".txt");
}

/// A shown object of that name in the world, not on the screen, nearest to the point.
SceneObject* NearestWorldObject(std::string_view inName, const Vec3& inPoint) {
    SceneObject* nearest = nullptr;
    const std::function<void(SceneObject&)> visit = [&](SceneObject& inObject) {
        // Leaving here skips the children too: nothing under a hidden object is found, even if it
        // is shown itself, and nothing under a canvas or a widget.
        if (!inObject.IsShown() || inObject.Get<Widget>() || inObject.Get<Canvas>()) return;
        if (inObject.name == inName &&
            (!nearest || Distance(inObject.Position(), inPoint) < Distance(nearest->Position(), inPoint)))
            nearest = &inObject;
        for (SceneObject* child : inObject.Children()) visit(*child);
    };
    for (SceneObject* root : World::Roots()) visit(*root);
    return nearest;
}

}  // namespace

PlayDriver::PlayDriver(std::string inShotsFolder, uint64_t inSeed)
    : shotsFolder(std::move(inShotsFolder)), random(inSeed) {
    // Problems are gathered here and not thrown, since the log is written from the middle of the
    // game's own code; CheckLog throws them once the frame or the command is over. Messages below
    // Missing are only printed.
    formerListener = Log::SetListener([this](Log::Level inLevel, const std::string& inText) {
        if (inLevel >= Log::Level::Missing)
            loggedProblems += "\n  " + inText;
        else
            fmt::print("log: {}\n", inText);
    });
}

PlayDriver::~PlayDriver() {
    // The listener set by the constructor holds `this`, so it must go before the driver does. With
    // several drivers, the last made has to be the first destroyed, or a listener of a dead one
    // would be put back.
    Log::SetListener(std::move(formerListener));
}

void PlayDriver::Run(std::string_view inLine) {
    if (Text::Trim(inLine).starts_with('#')) return;  // a comment may speak of a $NAME
    // Notes are filled in before the line is split, so a noted text with spaces becomes several
    // words. A whole `repeat` line is filled in at once, before its body runs: a note taken inside
    // the body is not seen by a $NAME later in the same line. The words below are views into this
    // string, which must outlive them.
    const std::string line = WithNotes(inLine);
    const std::vector<std::string_view> words = Text::Words(line);
    if (words.empty()) return;
    // Asked first because its forms are narrower than those below: `tap mark shop` would otherwise
    // look for a widget called "mark shop", and `repeat until shown` would read "until" as a
    // number of times.
    if (RunSeedReading(words)) return CheckLog();
    // The rest of the line from that word on, with the spacing it was written with, since the
    // words are views into one string. Past the last word it is empty.
    const auto from = [&](size_t inWord) {
        return inWord < words.size() ? std::string(words[inWord].begin(), words.back().end()) : std::string();
    };
    const std::string_view command = words[0];
    const std::string rest = from(1);

    // Has to stand before RunReading, which would take "talks" for the name of a widget to watch.
    if (command == "watch" && rest == "talks") {
        talkWatch.emplace();
    } else if (RunReading(words)) {
    } else if (command == "repeat" && words.size() >= 3) {
        const std::string body = from(2);
        // The number is cut to a whole one, and zero or less runs nothing. The body is split at
        // each semicolon, so a repeat inside it gets just the part up to the next one: in "2
        // repeat 3 tap A; tap B", A is tapped three times and B once, twice over.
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
    } else if (command == "expect" && words.size() == 4 && words[1] == "no" && words[2] == "file") {
        if (Files::Exists(Application::DataFolder() + "/" + std::string(words[3])))
            throw std::runtime_error("the data folder still holds it");
    } else if (command == "expect" && words.size() >= 4 && words[1] == "hero") {
        ExpectHero(words[2], from(3));
    } else if (command == "expect") {
        if (Matches(rest).empty()) throw std::runtime_error("it is not shown");
    } else if (command == "tap" || command == "press") {
        // `press` leaves the finger down, for a later `release` line; `tap` lets go in the next
        // frame.
        Press(TouchPointOf(rest));
        if (command == "tap") Release();
    } else if (command == "release") {
        Release();
    } else if (command == "drag" && words.size() >= 4) {
        // The last two words are the offset and all between them and the command is the target, so
        // a label's text with spaces can be dragged: "drag Big Knob 100 -50" takes hold of "Big
        // Knob".
        Press(TouchPointOf({words[1].begin(), words.end()[-3].end()}));
        DragBy({NumberOf(words.end()[-2]), NumberOf(words.back())});
        Release();
    } else if (command == "finger" && words.size() >= 3) {
        PutFinger(static_cast<int>(NumberOf(words[1])), TouchPointOf(from(2)));
    } else if (command == "lift" && words.size() == 2) {
        LiftFinger(static_cast<int>(NumberOf(words[1])));
    } else if ((command == "down" || command == "up") && words.size() == 2) {
        // The key stays down over the following lines until an `up` for it comes, so that a script
        // can hold several at once.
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
        // The number is compared as text, so it must be written as std::to_string writes it: "07"
        // does not match 7.
        if (std::to_string(hero->unitData->equipMotionID) != inName)
            throw std::runtime_error(fmt::format("the hero moves as unit {}", hero->unitData->equipMotionID));
    } else if (inWhat == "wears") {
        bool isWorn = false;
        // The script names the thing worn but not where, so all sockets are looked through; an
        // empty one gives null.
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
    // Only the first bytes are compared, and only for names ending in ".png"; for other files it
    // is enough that they can be read. The escape \x89 ends at the P because P is no hex digit; a
    // digit or a letter from A to F there would be drawn into it.
    constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";
    if (inName.ends_with(".png") && !content->starts_with(PngSignature)) throw std::runtime_error("it is not a PNG");
}

void PlayDriver::CheckLog() {
    // The gathered text is emptied as it is thrown, so that a caller who catches the error does
    // not get the same problems again from the next command.
    if (!loggedProblems.empty()) throw std::runtime_error("the game logged:" + std::exchange(loggedProblems, {}));
}

// One frame of the game, and what is checked after it. Input has to be posted before the call to
// be there for the frame. The watches are brought up to date first, so that they have this frame
// even if one of the checks then throws; `afterFrame` is called only for a frame that passed them.
void PlayDriver::Step() {
    Engine::Step();
    Observe();
    CheckLog();
    CheckTalkWatch();
    if (afterFrame) afterFrame();
}

void PlayDriver::Wait(float inSeconds) {
    // Counted in whole frames, rounded to the nearest: less than half a frame's time, zero or a
    // negative time runs none.
    for (int frames = RoundToInt(inSeconds / Time::FrameSeconds); frames > 0; --frames) Step();
}

void PlayDriver::Until(const std::function<bool()>& inCondition) {
    // The condition is asked before the first frame, so one that holds already costs no time. It
    // is asked once before each frame, and callers lean on this: WalkTo, WalkToPlace and Fight
    // steer the hero from inside it. The deadline is set once, at the start, and does not move
    // when the condition comes nearer to holding.
    for (const double end = Time::RealNow() + patience; !inCondition(); Step())
        if (Time::RealNow() > end) throw std::runtime_error("timed out");
}

void PlayDriver::Press(Vec2 inPoint) {
    // The point is kept in `finger` as it is posted: DragBy moves on from there, and Release lifts
    // at wherever it was left.
    Input::Post({EventType::Down, Input::Event::LeftMouse, finger = inPoint});
    Step();
}

void PlayDriver::PutFinger(int inFinger, Vec2 inPoint) {
    // These fingers are numbered from 1, apart from the left mouse button that Press uses. The
    // same finger cannot go down twice without a lift between.
    if (inFinger < 1 || fingers.contains(inFinger))
        throw std::runtime_error("that finger is down already, or is not one");
    // Writing the point into the map is also what marks the finger as down, for LiftFinger to
    // find.
    Input::Post({EventType::Down, inFinger, fingers[inFinger] = inPoint});
    Step();
}

void PlayDriver::LiftFinger(int inFinger) {
    const auto down = fingers.find(inFinger);
    if (down == fingers.end()) throw std::runtime_error("that finger is not down");
    // Lifted where it was put down. The entry goes only after the event has read the point from
    // it.
    Input::Post({EventType::Up, inFinger, down->second});
    fingers.erase(down);
    Step();
}

void PlayDriver::DragBy(Vec2 inOffset) {
    for (int frame = 0; frame < DragFrames; ++frame) {
        // `finger` is moved on with each event, so the Release that follows lifts at the end of
        // the drag and not where it began.
        Input::Post({EventType::Move, Input::Event::LeftMouse, finger += inOffset / float(DragFrames)});
        Step();
    }
}

void PlayDriver::Release() {
    Input::Post({EventType::Up, Input::Event::LeftMouse, finger});
    Step();
}

void PlayDriver::Strike(const std::string& inKey) {
    // Down and up each get a frame of their own, so that the game sees the key held in one frame
    // and let go in the next.
    for (const EventType type : {EventType::KeyDown, EventType::KeyUp}) {
        Input::Post({.type = type, .text = inKey});
        Step();
    }
}

void PlayDriver::Hold(const std::string& inKey, float inSeconds) {
    Input::Post({.type = EventType::KeyDown, .text = inKey});
    // The key is down for the frames that Wait runs. With a time that rounds to none, down and up
    // reach the game in the same frame, unlike in Strike.
    Wait(inSeconds);
    Input::Post({.type = EventType::KeyUp, .text = inKey});
    Step();
}

// Presses keys and touches at random for that many real seconds, or until the game quits, then
// prints where the time went. The choices come from the driver's own random stream, seeded in the
// constructor. What it looks for is a logged problem, which Step throws, and a long stretch with
// nothing to touch, which it reports but does not fail on.
void PlayDriver::Monkey(float inSeconds) {
    static const char* const keys[] = {"W", "A", "S", "D", "J", "K", "L", ";", "Space", "Q", "M", "Escape"};
    const double start = Time::RealNow();
    double lastTouchable = start, longestUntouchable = 0;
    std::string untouchableScene;
    std::map<std::string, double> secondsIn;
    for (const double end = start + inSeconds; Time::RealNow() < end && !Application::IsQuitting();) {
        const double before = Time::RealNow();
        const std::string scene = World::SceneName();
        // The upper bound is left out, as the indexing by Range(0, size) below also needs. So of
        // the four outcomes 0 strikes a key, 1 touches and drags, and 2 and 3 only touch.
        const int choice = random.Range(0, 4);
        if (choice == 0) {
            Strike(keys[random.Range(0, int(std::size(keys)))]);
        } else {
            std::vector<Widget*> targets = VisibleWidgets();
            std::erase_if(targets, [](Widget* inWidget) { return !inWidget->touchable; });
            // One touchable widget is drawn at random and may turn out to be covered; then there
            // is no aim, and the touch goes to a random point of the screen instead.
            const auto aimed =
                targets.empty() ? std::nullopt : TouchPoint(*targets[random.Range(0, int(targets.size()))]);
            if (aimed) lastTouchable = Time::RealNow();
            // The stretch is measured from the last aimed touch and the longest is kept with its
            // scene: after an aim at second 10, a failed one at second 25 records 15, if no longer
            // one is held. Key strikes do not end a stretch, since no target is looked for then.
            if (Time::RealNow() - lastTouchable > longestUntouchable)
                std::tie(longestUntouchable, untouchableScene) = std::pair(Time::RealNow() - lastTouchable, scene);
            Press(aimed.value_or(ScreenSize * Vec2{random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)}));
            if (choice == 1) DragBy(random.InsideUnitCircle() * 300.0f);
            Release();
        }
        Wait(random.Range(0.0f, 0.3f));
        // Time is booked to the scene in which the action began, even if the action led to another
        // one.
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
    // Looked up before the item is made into a drop, so that a wrong number in the script fails
    // with a plain message.
    if (!LocalPlayer::TableManager().itemData.GetTable(inItemID)) throw std::runtime_error("there is no such item");
    GameStruct::DropItemData drop = StaticFunction::ItemIDToDropItemData(inItemID);
    drop.itemAmount = inAmount;
    UIInGameManager::Instance().ShowDropItem(drop, GameSceneManager::Instance().heroActor->Position());
    Step();
}

void PlayDriver::Fight(FightBot::Style inStyle, float inSeconds, const FightAim& inAim) {
    // Moving farther than this, or dealing damage, counts as progress and ends the inner Until;
    // the next one starts with a fresh deadline. A long fight therefore times out only when the
    // hero has done neither for as long as `patience`, and not because of its length.
    constexpr float ProgressDistance = 15;
    Until([] { return GameSceneManager::IsInit() && GameSceneManager::Instance().heroActor; });
    const Ref<AHeroActor> hero = GameSceneManager::Instance().heroActor;
    const double start = Time::RealNow();
    // Counted in game time, unlike the duration printed at the end. An infinite number of seconds,
    // as FightTo and FightUntil pass, is never reached.
    const double stopAt = Time::Now() + inSeconds;
    // Says how the fight ended, or nothing while it goes on. The hero is asked about first, since
    // a scene change empties the Ref and the tests that follow may use him, as the one from
    // FightTo does. The aim comes before the time and the windows, so reaching it in the same
    // frame as another ending still counts.
    const auto outcome = [&]() -> std::string {
        if (!hero) return "scene " + World::SceneName();
        if (inAim.isDone && inAim.isDone()) return inAim.done;
        if (Time::Now() >= stopAt) return "time";
        if (!Matches("FailLobbyButton").empty()) return "fail window";
        if (!Matches("SuccessLobbyButton").empty()) return "clear window";
        return {};
    };
    Until([&] { return hero->aiController && hero->aiController->IsEnabled(); });

    FightBot bot(*hero, inStyle, &random);
    float health = 1;                 // as the hero last stood, since a scene change takes the hero away
    std::optional<float> bossHealth;  // likewise, once a boss has stood in the stage
    while (outcome().empty()) {
        const Vec3 from = hero->Position();
        const int damageDealt = LocalPlayer::Run().attackDamage;
        Until([&] {
            // Must come before the rest of the condition: the frame just run may have taken the
            // hero away, and the lines below use him.
            if (!outcome().empty()) return true;
            health = std::max(hero->GetHpPer(), 0.0f);
            if (const AMonsterActor* boss = StageBuilder::Instance().GetBossActor())
                bossHealth = std::max(boss->GetHpPer(), 0.0f);
            else if (bossHealth)
                bossHealth = 0;  // a boss is put away once he has fallen
            // Asked for anew each time, so the bot follows a goal that moves, such as a boss.
            if (inAim.place) bot.HeadFor(inAim.place());
            bot.Think();
            return Distance(from, hero->Position()) > ProgressDistance || LocalPlayer::Run().attackDamage > damageDealt;
        });
    }
    bot.Rest();
    const std::string ended = outcome();
    fmt::print("fight: {} after {:.0f} s, hero at {:.0f}% health, level {}", ended, Time::RealNow() - start,
               health * 100, LocalPlayer::Run().heroLevel);
    if (bossHealth) fmt::print(", boss at {:.0f}% health", *bossHealth * 100);
    fmt::print("\n");
    // With an aim, all other endings fail the script, the clear window among them. Without one,
    // they are all accepted, even the fail window, and the script has to check what it wanted.
    if (inAim.isDone && ended != inAim.done) throw std::runtime_error("the fight ended first: " + ended);
}

// Gives each value as a float, so that one comparison serves for counts, seconds and yes-or-no
// values, which become 1 and 0.
float PlayDriver::RunNumber(std::string_view inField) const {
    const DungeonData& run = LocalPlayer::Run();
    // May be null outside a stage. The fields that need a hero ask for him in their condition, so
    // without one their names fall through to the error at the end.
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
        // An ID of 0 marks an empty place, so only filled ones are counted.
        value = count(run.equipWeaponCube, [](int inID) { return inID != 0; });
    } else if (inField == "relics") {
        value = count(run.relicItems, [](bool inOwned) { return inOwned; });
    } else if (inField == "heldRelicsOnSale") {
        // The stock is drawn as the stage starts: a relic found since then and bought adds none.
        if (const UIInGameShop* shop = World::Find<UIInGameShop>())
            for (const int id : shop->RelicsInStock())
                value += LocalPlayer::Run().relicItems[LocalPlayer::TableManager().relicData[id]->relicType];
    } else if (inField == "combatStone" || inField == "guardStone") {
        value = static_cast<float>(
            run.mindStoneLevel[inField == "combatStone" ? GameDefine::MindStone::Red : GameDefine::MindStone::Blue]);
    } else if (inField == "passivePoints") {
        value = static_cast<float>(run.remainPassivePoint);
    } else if (inField == "passives") {
        // The entries are added up, not counted: a passive that stands at 3 adds 3.
        value = static_cast<float>(std::accumulate(run.heroPassive.begin(), run.heroPassive.end(), 0));
    } else if (inField == "stick" && hero) {
        value = hero->aiStateData.IsJoystickHeld() ? 1 : 0;
    } else if (inField == "stamina" && hero) {
        value = hero->unitSkill->currentStemina;
    } else if (inField == "held" && hero) {
        value = static_cast<float>(hero->currentPressSkillID);
    } else if (inField.starts_with("cooling") && inField.size() == 8 && hero) {
        // The slot is the last character, from 1: "cooling3" reads index 2. "cooling0" wraps round
        // to a huge index, which the range check below turns into an error.
        const std::vector<SkillPtr>& skills = hero->unitSkill->GetSkillDataByType(GameDefine::SkillType::Skill);
        const size_t slot = static_cast<size_t>(inField.back() - '1');
        if (slot >= skills.size()) throw std::runtime_error("the hero has no such skill");
        // What is left of the cooling: a coolTime of 10 with a currentCoolTime of 4 gives 6.
        value = skills[slot]->coolTime - skills[slot]->currentCoolTime;
    } else if (inField == "buff") {
        value = run.isInGameBuff ? 1 : 0;
    } else if (inField == "curses") {
        // The table can hold empty entries and monsters that are dead already, so both are passed
        // over.
        value = count(StageBuilder::Instance().activeAnemyActors, [](const auto& inEntry) {
            return inEntry.second && !inEntry.second->IsDie() &&
                   inEntry.second->actorType == GameDefine::EActorType::Curse;
        });
    } else {
        throw std::runtime_error("the run has no such number");
    }
    return value;
}

void PlayDriver::ExpectRun(std::string_view inField, std::string_view inComparison, float inNumber) const {
    const float value = RunNumber(inField);
    // A throw may stand as the last branch of ?: and takes on the type of the others. The = asks
    // for exact equality, which suits whole numbers such as gold; a value with a fraction is
    // better tested with > or <.
    const bool holds = inComparison == ">"   ? value > inNumber
                       : inComparison == "<" ? value < inNumber
                       : inComparison == "=" ? value == inNumber
                                             : throw std::runtime_error("the comparison is >, < or =");
    if (!holds) throw std::runtime_error(fmt::format("the run's {} is {}", inField, value));
}

void PlayDriver::ExpectSaved(std::string_view inField, std::string_view inComparison, float inNumber) const {
    // Loaded from the store on each call, so it tells what has been written out and not what the
    // game holds in memory.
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

void PlayDriver::PrintScreen() const {
    fmt::print("scene {}\n", World::SceneName());
    // Lists what a script could name at this moment, front canvas first. Labels are printed even
    // when covered, but "touch" lines only for widgets that a touch would reach now, so those
    // names can go to `tap`. One widget can print both lines.
    for (Widget* widget : VisibleWidgets()) {
        if (const auto* label = dynamic_cast<Label*>(widget)) fmt::print("label {}\n", label->PlainText());
        if (widget->touchable && TouchPoint(*widget)) fmt::print("touch {}\n", widget->Object().name);
    }
}

// Commands that read what the seed made ---------------------------------------------------------------------------

namespace {

constexpr float JumpReach = 9;  // how far from a place the map's jump leaves the hero, at most

// The reference is good only while the stage keeps this hero; code that runs across a scene change
// should hold a Ref instead, as FightTo does.
AHeroActor& StageHeroOrThrow() {
    AHeroActor* hero = GameSceneManager::IsInit() ? GameSceneManager::Instance().heroActor.Get() : nullptr;
    if (!hero) throw std::runtime_error("there is no hero");
    return *hero;
}

float FlatDistance(const Vec3& inFrom, const Vec3& inTo) {
    return glm::length(Flat(inTo - inFrom));
}

/// Comes within its volume, a little inside its edge, so that walking there sets it off; the volume may stand off
/// the thing's middle.
PlayDriver::Place InsideOf(const SceneObject& inThing) {
    // Taken off half the width, so that the hero counts as arrived only once he is past the edge
    // and the volume has had him inside. It is also the least reach, and the whole reach of a
    // thing without a collider.
    constexpr float Inside = 1;
    const Vec3 thing = inThing.Position();
    const Collider* volume = inThing.Get<Collider>();
    if (!volume) return {thing, Inside, thing};
    const Bounds bounds = volume->WorldBounds();
    const Vec3 middle = bounds.Center();
    // The middle comes from the volume but the height from the thing, as the volume's middle may
    // hang above the ground. Only the x width sets the reach: a width of 6 gives 2, and a width of
    // 3 would give 0.5 and is raised to 1. The third value stays the thing's own position, for
    // callers that measure to the thing itself.
    return {{middle.x, thing.y, middle.z}, std::max(bounds.Size().x / 2 - Inside, Inside), thing};
}

bool Compare(float inValue, std::string_view inComparison, float inNumber) {
    if (inComparison == ">") return inValue > inNumber;
    if (inComparison == "<") return inValue < inNumber;
    if (inComparison == "=") return inValue == inNumber;
    throw std::runtime_error("the comparison is >, < or =");
}

bool HasHangul(std::string_view inText) {
    for (size_t i = 0; i < inText.size(); ++i) {
        const auto byte = static_cast<unsigned char>(inText[i]);
        // In UTF-8 these letters take three bytes, the first of the form 1110xxxx. Other bytes are
        // passed one at a time; a following byte has the form 10xxxxxx and cannot be mistaken for
        // a first one. A letter cut off at the end of the text is skipped, which keeps the reads
        // below in bounds.
        if ((byte & 0xF0) != 0xE0 || i + 2 >= inText.size()) continue;
        // Joins four bits of the first byte and six of each of the others. The bytes EA B0 80 give
        // A000 + 0C00 + 0, which is AC00, the first whole syllable.
        const unsigned code = (byte & 0x0Fu) << 12 | (static_cast<unsigned char>(inText[i + 1]) & 0x3Fu) << 6 |
                              (static_cast<unsigned char>(inText[i + 2]) & 0x3Fu);
        // The three ranges are the single jamo, the compatibility jamo and the whole syllables,
        // each with its upper bound left out.
        if ((code >= 0x1100 && code < 0x1200) || (code >= 0x3130 && code < 0x3190) || (code >= 0xAC00 && code < 0xD7B0))
            return true;
    }
    return false;
}

/// Where a widget's rectangle lies on the screen, clipped or not.
std::optional<Rect> ScreenRectOf(const Widget& inWidget) {
    const Canvas* canvas = inWidget.IsLive() ? inWidget.Object().GetInParents<Canvas>() : nullptr;
    if (!canvas || !canvas->IsLive()) return std::nullopt;
    const Rect box = canvas->RectOf(inWidget);
    // The canvas measures from the middle of the screen and touches from its corner, so half the
    // screen is added: on a screen 1000 wide, x = -200 becomes 300. As the clip is not applied, a
    // mark outside the view still has a rectangle, from which TapMark works out how far to drag.
    return Rect{box.min + ScreenSize / 2.0f, box.max + ScreenSize / 2.0f};
}

/// A point of the widget's rectangle at which a touch reaches it, looked for over a grid of points.
std::optional<Vec2> UncoveredPoint(const Widget& inWidget) {
    constexpr int Steps = 5;
    const auto box = ScreenRectOf(inWidget);
    if (!box || !TouchRouter::ScreenPointOf(inWidget)) return std::nullopt;
    for (int row = 0; row < Steps; ++row)
        for (int column = 0; column < Steps; ++column) {
            // Aims at the middle of each cell of a 5 by 5 grid, at 0.1, 0.3, 0.5, 0.7 and 0.9 of
            // each side, so no point lies on the edge.
            const Vec2 share{(column + 0.5f) / Steps, (row + 0.5f) / Steps};
            const Vec2 point = box->min + box->Size() * share;
            // The touch must hit this very widget; unlike in TouchPoint, one that lands on its
            // parent does not count. For the map this tells a bare spot from one with a mark on
            // it.
            if (TouchRouter::WidgetAt(point) == &inWidget) return point;
        }
    return std::nullopt;
}

// Has to list the same kinds as PlaceOf: a kind missing here would make `walk to` look for an
// object of that name in the world.
bool IsPlaceKind(std::string_view inWord) {
    return inWord == "stone" || inWord == "buff" || inWord == "shop" || inWord == "portal" || inWord == "boss";
}

std::string LocaleName(int inTextID) {
    return LocalPlayer::LocaleManager().GetLocaleString(inTextID);
}

}  // namespace

// False means that the line is none of these commands and Run is to try its own; a command that is
// known but fails throws instead.
bool PlayDriver::RunReading(const std::vector<std::string_view>& inWords) {
    const auto from = [&](size_t inWord) {
        return inWord < inWords.size() ? std::string(inWords[inWord].begin(), inWords.back().end()) : std::string();
    };
    const std::string_view command = inWords[0];
    if (command == "note" && inWords.size() >= 3) {
        const std::string name(inWords[1]);
        notes[name] = NoteOf({inWords.begin() + 2, inWords.end()});
        fmt::print("note: {} is {}\n", name, notes[name]);
    } else if (const auto reads = std::ranges::find(inWords, "reads"); command == "expect" && reads != inWords.end() &&
                                                                       reads - inWords.begin() >= 2 &&
                                                                       reads + 1 != inWords.end()) {
        // The first "reads" in the line divides it, with the source before it and the expected
        // text after it, spacing kept. As the source goes through NoteOf, `expect number Pay reads
        // 1270` works as well as a plain label.
        const std::string text(reads[1].begin(), inWords.back().end());
        const std::string shown = NoteOf({inWords.begin() + 1, reads});
        if (shown != text) throw std::runtime_error(fmt::format("it reads {}", shown));
    } else if (command == "patience" && inWords.size() >= 3) {
        // Holds for the one command that follows. It is put back by hand on both ways out, since
        // that command may throw and a caller may go on with the script.
        const float usual = std::exchange(patience, NumberOf(inWords[1]));
        try {
            Run(from(2));
        } catch (...) {
            patience = usual;
            throw;
        }
        patience = usual;
    } else if (command == "watch" && inWords.size() >= 2) {
        // Starts as true if the target is shown now. From then on Observe looks in each frame, so
        // a message that comes and goes in the middle of another command is still caught.
        watches[from(1)] = !Matches(from(1)).empty();
    } else if (command == "until" && inWords.size() >= 3 && inWords[1] == "seen") {
        const auto watch = watches.find(from(2));
        if (watch == watches.end()) throw std::runtime_error("it is not watched");
        // The iterator stays good over the frames run here, as Observe changes only the values of
        // the map. A watch serves once: it is taken away after being asked about, and must be set
        // again for another use.
        Until([&] { return watch->second; });
        watches.erase(watch);
    } else if (command == "expect" && inWords.size() >= 3 && inWords[1] == "unseen") {
        const auto watch = watches.find(from(2));
        if (watch == watches.end()) throw std::runtime_error("it is not watched");
        // Copied before the entry is erased, and the entry is erased before the throw, so the
        // watch is gone whichever way the check ends.
        const bool isSeen = watch->second;
        watches.erase(watch);
        if (isSeen) throw std::runtime_error("it has been shown since the watch began");
    } else if (command == "walk" && inWords.size() == 3 && inWords[1] == "to" && IsPlaceKind(inWords[2])) {
        WalkToPlace(inWords[2]);
    } else if (command == "walk" && inWords.size() == 3 && inWords[1] == "to") {
        WalkTo({inWords[2]}, false);
    } else if (command == "walk" && inWords.size() >= 3 && inWords[1] == "into") {
        WalkTo({inWords.begin() + 2, inWords.end()}, true);
    } else if ((command == "saved" || command == "run") && inWords.size() > 4) {
        // Lines of more than four words end in a sum written with spaces, such as "1,270 - 100",
        // which SumOf reads. Those of exactly four words are left to Run, where NumberOf reads the
        // number.
        if (command == "saved")
            ExpectSaved(inWords[1], inWords[2], SumOf(from(3)));
        else
            ExpectRun(inWords[1], inWords[2], SumOf(from(3)));
    } else {
        return false;
    }
    return true;
}

bool PlayDriver::RunSeedReading(const std::vector<std::string_view>& inWords) {
    // Has no check of the range, unlike its namesakes in Run and RunReading: test the count of
    // words before using it.
    const auto from = [&](size_t inWord) { return std::string(inWords[inWord].begin(), inWords.back().end()); };
    const std::string_view command = inWords[0];
    const size_t count = inWords.size();
    if (command == "repeat" && count >= 4 && inWords[1] == "until" && inWords[2] == "shown") {
        const std::string rest = from(3);
        // The target ends at the first semicolon, so its text may hold spaces but no semicolon;
        // the later ones divide the commands.
        const size_t cut = rest.find(';');
        if (cut == rest.npos) throw std::runtime_error("the commands to repeat are missing");
        RepeatUntilShown(std::string(Text::Trim(rest.substr(0, cut))), rest.substr(cut + 1));
    } else if (command == "tap" && count == 3 && inWords[1] == "mark") {
        TapMark(inWords[2]);
    } else if (command == "tap" && count >= 3 && (inWords[1] == "weapon" || inWords[1] == "skill")) {
        TapListed(inWords[1] == "weapon", from(2));
    } else if (command == "until" && count == 3 && inWords[1] == "mark") {
        Until([&] {
            const SceneObject* icon = World::FindObject(MarkOf(inWords[2]));
            return icon && icon->IsShown();
        });
    } else if (command == "fight" && count == 3 && inWords[1] == "to") {
        FightTo(inWords[2]);
    } else if (command == "fight" && count >= 4 && inWords[1] == "until" &&
               (inWords[2] == "shown" || inWords[2] == "gone")) {
        FightUntil(inWords[2] == "shown", from(3));
    } else if (command == "fight" && count == 6 && inWords[1] == "until" && inWords[2] == "run") {
        const std::string field(inWords[3]), comparison(inWords[4]);
        const float number = NumberOf(inWords[5]);
        // The locals are captured by reference, which works because Fight returns before they go.
        // They are copies of the words, and the number is read only once, so a bad one fails
        // before the fight starts.
        Fight(FightBot::Style::Dodging, std::numeric_limits<float>::infinity(),
              {.isDone = [&] { return Compare(RunNumber(field), comparison, number); }, .done = from(2)});
    } else if (command == "expect" && count == 3 && inWords[1] == "near") {
        ExpectNear(inWords[2]);
    } else if (command == "expect" && count >= 4 && inWords[1] == "hero" &&
               (inWords[2] == "holds" || inWords[2] == "skill")) {
        ExpectHeroGear(inWords);
    } else if (command == "expect" && count >= 3 && inWords[1] == "english") {
        ExpectEnglish(from(2));
    } else {
        return false;
    }
    return true;
}

std::string PlayDriver::WithNotes(std::string_view inLine) const {
    std::string line;
    for (size_t at = 0; at < inLine.size();) {
        const size_t mark = inLine.find('$', at);
        // With no further mark the length comes out larger than what is left, and substr cuts it
        // at the end of the line, so the same statement copies the tail before the break.
        line += inLine.substr(at, mark - at);
        if (mark == inLine.npos) break;
        // The name runs over letters, digits and underscores and stops at anything else. With GOLD
        // noted as 512, "$GOLD+10" becomes "512+10", which NumberOf then adds up. The text put in
        // is not searched for marks again.
        size_t end = mark + 1;
        while (end < inLine.size() && (std::isalnum(static_cast<unsigned char>(inLine[end])) || inLine[end] == '_'))
            ++end;
        const std::string_view name = inLine.substr(mark + 1, end - mark - 1);
        const auto note = notes.find(name);
        if (note == notes.end()) throw std::runtime_error(fmt::format("nothing is noted as {}", name));
        line += note->second;
        at = end;
    }
    return line;
}

// Reads one value as text, for `note` and for `expect ... reads`. The words must not be empty and
// must be views into the same string, since they are joined from the start of the first to the end
// of the last. What fits none of the special forms is taken as the name of a shown label.
std::string PlayDriver::NoteOf(const std::vector<std::string_view>& inWhat) const {
    const std::string what(inWhat.front().begin(), inWhat.back().end());
    if (inWhat.size() == 2 && inWhat[0] == "saved") {
        const Value account = AccountStore().Load("AccountData");
        const Value* field = account.Find(inWhat[1]);
        if (!field || !Text::ToFloat(field->text)) throw std::runtime_error("the saved account holds no such number");
        return field->text;
    }
    if (inWhat.size() >= 2 && inWhat[0] == "number") {
        // What follows "number" is read by the same rules, so it can be a label or another form.
        const std::string text = NoteOf({inWhat.begin() + 1, inWhat.end()});
        const size_t digit = text.find_first_of("0123456789");
        if (digit == text.npos) throw std::runtime_error(fmt::format("it reads {}, without a number", text));
        // Takes the first run of digits and commas: "Pay: 1,270 gold" gives 1270. A sign in front
        // is left out, and a decimal point ends the number, so "3.5" gives 3.
        std::string number = text.substr(digit, text.find_first_not_of("0123456789,", digit) - digit);
        std::erase(number, ',');
        return number;
    }
    if (inWhat.size() == 2 && inWhat[0] == "run") return fmt::format("{}", RunNumber(inWhat[1]));
    if (inWhat.size() >= 2 && inWhat[0] == "text") return NoteOf({inWhat.begin() + 1, inWhat.end()});
    if (inWhat.size() == 2 && inWhat[0] == "unheld" && inWhat[1] == "skill") {
        // The newest of the run's skills that no slot holds.
        const std::vector<int>& held = StageHeroOrThrow().unitData->skillIDList;
        const std::vector<int>& found = LocalPlayer::Run().skillLists;
        // Goes from the back, where the newest are, and skips skills that a slot holds or that
        // have no row in the table.
        for (auto skill = found.rbegin(); skill != found.rend(); ++skill)
            if (const TSkill* row = LocalPlayer::TableManager().skillData[*skill];
                row && !std::ranges::count(held, *skill))
                return LocaleName(row->skillName);
        throw std::runtime_error("the hero holds every skill of the run");
    }
    if (inWhat.size() == 2 && inWhat[0] == "skill") {
        const std::vector<int>& skills = LocalPlayer::GamePlayInfo().unitData->skillIDList;
        // Slots count from 1, so slot 1 is index 0, and slot 0 or one past the end gives the error
        // below. The list comes from the play info and not from the hero in the stage, so none has
        // to stand there.
        const auto slot = static_cast<size_t>(NumberOf(inWhat[1]));
        const TSkill* skill = slot >= 1 && slot <= skills.size()
                                  ? LocalPlayer::TableManager().skillData.GetTable(skills[slot - 1])
                                  : nullptr;
        if (!skill) throw std::runtime_error("the hero has no such skill");
        return LocalPlayer::LocaleManager().GetLocaleString(skill->skillName);
    }
    const std::vector<Widget*> shown = Matches(what);
    if (shown.empty()) throw std::runtime_error("it is not shown");
    // A name may fit several widgets, such as a button and the label on it; the first that is a
    // label is read.
    for (const Widget* widget : shown)
        if (const auto* label = dynamic_cast<const Label*>(widget)) return label->PlainText();
    throw std::runtime_error("it is not a label");
}

void PlayDriver::Observe() {
    // Once true, a watch stays true, and the costly search of the screen is no longer made for it.
    for (auto& [target, isSeen] : watches) isSeen = isSeen || !Matches(target).empty();
}

void PlayDriver::WalkTo(const std::vector<std::string_view>& inNames, bool isInto) {
    // `Near` is when a walk to a thing is over. `Reached` is how far short of the thing a path may
    // end and still count as leading to it. `CarriedOff` is a move in one frame too long for
    // walking, which shows that something has moved the hero.
    constexpr float Near = 3, Reached = 4, CarriedOff = 10;
    Until([] { return GameSceneManager::IsInit() && GameSceneManager::Instance().heroActor; });
    const Ref<AHeroActor> hero = GameSceneManager::Instance().heroActor;
    Until([&] { return hero->aiController && hero->aiController->IsEnabled(); });
    const Vec3 from = hero->Position();
    Ref<SceneObject> goal;
    for (const std::string_view name : inNames) {
        SceneObject* object = NearestWorldObject(name, from);
        // A path can end short of its goal, so having one is not enough: its last point must lie
        // within `Reached` of the object. This rules out things that are near in a straight line
        // but in a part of the stage he cannot walk to.
        const std::vector<Vec3> way = object ? NavSurface::FindPath(from, object->Position()) : std::vector<Vec3>{};
        const bool isReached = !way.empty() && glm::length(Flat(way.back() - object->Position())) < Reached;
        if (isReached && (!goal || Distance(object->Position(), from) < Distance(goal->Position(), from)))
            goal = object;
    }
    if (!goal && isInto) return;  // none is in the hero's part of the stage
    if (!goal) throw std::runtime_error("there is no such object");

    FightBot bot(*hero, FightBot::Style::Still);
    Vec3 last = from;
    Until([&] {
        if (!hero) return isInto;  // the scene changed
        if (!goal) throw std::runtime_error("it is gone");
        // Compared with the position one frame ago, not with the start, so a long walk does not
        // add up to a false alarm.
        const bool isCarriedOff = Distance(hero->Position(), last) > CarriedOff;
        last = hero->Position();
        // Walking into a thing does not stop beside it: he keeps going until he is carried off or
        // the scene changes. Walking to it ends within `Near`, measured without height.
        if (isInto ? isCarriedOff : glm::length(Flat(goal->Position() - hero->Position())) < Near) return true;
        bot.Walk(goal->Position());
        return false;
    });
    if (hero) bot.Rest();
    // Gives the game a frame to take in the released stick, so that the next command does not
    // begin with the hero still walking.
    Step();
}

// The watch on the hero while someone talks (`watch talks`): from the command on, to the end of the script, a frame
// in which the hero has fewer hit points than in the frame before, in the same scene, while a conversation window is
// up or the goddess speaks, fails the script.

namespace {

/// A conversation window, or a bubble over the goddess but for her answer to a skill button that cannot be used yet
/// (which the player's own press calls up, in the middle of a fight).
bool IsTalkShown() {
    const bool isWindowUp = std::ranges::any_of(VisibleWidgets(), [](const Widget* inWidget) {
        return inWidget->Object().Path().ends_with("/Window/Balloon/BalloonBack/Sheet");
    });
    if (isWindowUp) return true;
    const AActorBase* goddess = GameSceneManager::IsInit() ? GameSceneManager::Instance().goddessActor.Get() : nullptr;
    if (!goddess) return false;
    const LocaleManager& locale = LocalPlayer::LocaleManager();
    // Passed through the locale because they are compared with what the label shows, which must
    // match the whole text.
    const std::string answers[] = {locale.TranslateText("스킬 쿨타임중이야"),
                                   locale.TranslateText("스테미너가 부족해")};
    return std::ranges::any_of(World::FindAll<UISimpleConversationSlot>(), [&](const UISimpleConversationSlot* inSlot) {
        const SceneObject* words = inSlot->Object().Find("Words");
        const Label* label = words ? words->Get<Label>() : nullptr;
        return inSlot->idx == goddess->actorIdx && inSlot->Object().IsShown() && label &&
               std::ranges::find(answers, label->PlainText()) == std::end(answers);
    });
}

}  // namespace

void PlayDriver::CheckTalkWatch() {
    if (!talkWatch) return;
    AHeroActor* hero = GameSceneManager::IsInit() ? GameSceneManager::Instance().heroActor.Get() : nullptr;
    const std::string scene = World::SceneName();
    // With no hero, or in another scene, the watch starts over from what is there now, so hit
    // points from before and after a scene change are never set against each other. A missing hero
    // leaves no value, and the first frame with him again only records one.
    if (!hero || scene != talkWatch->scene) {
        *talkWatch = {.scene = scene, .heroHp = hero ? std::optional(hero->CurrentHp()) : std::nullopt};
        return;
    }
    const int hp = hero->CurrentHp();
    const std::optional<int> before = std::exchange(talkWatch->heroHp, hp);
    // The search for a conversation comes last as it goes over the whole screen, and is made only
    // in a frame in which the hit points fell. Going from 100 to 92 fails during a talk; a gain
    // never does.
    if (before && hp < *before && IsTalkShown())
        throw std::runtime_error(
            fmt::format("the hero was hit while someone talked: {} to {} hit points", *before, hp));
}

// The walks and fights call this again in each frame, so it gives the place as it is now: a boss
// is followed as he moves. It throws when the thing is not there, which ends such a walk at once
// instead of leaving it to time out.
PlayDriver::Place PlayDriver::PlaceOf(std::string_view inKind) {
    const auto at = [](const Component* inThing) {
        if (!inThing) throw std::runtime_error("the stage has none");
        return InsideOf(inThing->Object());
    };
    if (inKind == "stone") {
        // The stone is kept once chosen. Were the nearest taken each time, the goal could switch
        // between two stones as the hero walks. A new one is chosen only when the old one is gone
        // or no longer active.
        if (!chosenStone || !chosenStone->Get<InGameMindStone>()->isActie) {
            const Vec3 from = StageHeroOrThrow().Position();
            chosenStone = nullptr;
            for (InGameMindStone* stone : World::FindAll<InGameMindStone>())
                if (stone->isActie && (!chosenStone || FlatDistance(from, stone->Object().Position()) <
                                                           FlatDistance(from, chosenStone->Position())))
                    chosenStone = &stone->Object();
            if (!chosenStone) throw std::runtime_error("the stage has no seal stone that stands");
        }
        return InsideOf(*chosenStone);
    }
    if (inKind == "buff") return at(World::Find<InGameBuffStone>());
    if (inKind == "shop") return at(World::Find<InGameMerchant>());
    if (inKind == "portal") return at(World::Find<NextStagePortal>());
    if (inKind == "boss") {
        const AHeroActor& hero = StageHeroOrThrow();
        for (const auto& [index, monster] : StageBuilder::Instance().activeAnemyActors)
            if (monster && !monster->IsDie() && monster->actorType == GameDefine::EActorType::Boss) {
                // Within the first blow's reach, as the fight bot strikes.
                const auto& combo = hero.unitSkill->GetSkillDataByType(GameDefine::SkillType::Normal);
                // Four fifths of the first blow's range and the boss's size together: 3 and 2 give
                // a reach of 4. The boss has no separate volume to come into, so place and thing
                // are the same.
                return {monster->Position(), (combo.at(0)->attackRange + monster->unitScale) * 0.8f,
                        monster->Position()};
            }
        throw std::runtime_error("no boss stands");
    }
    throw std::runtime_error("a place is stone, buff, shop, portal or boss");
}

std::string PlayDriver::MarkOf(std::string_view inKind) {
    if (inKind == "shop") return "MapShop";
    if (inKind == "portal") return "MapPortal";
    if (inKind != "stone") throw std::runtime_error("a mark is stone, shop or portal");
    const RoomFinder* rooms = GameSceneManager::IsInit() ? GameSceneManager::Instance().RoomFinder() : nullptr;
    if (!rooms) throw std::runtime_error("this stage has no map");
    const auto isOnMap = [](const std::string& inMark) {
        const SceneObject* icon = World::FindObject(inMark);
        return icon && icon->IsShown();
    };
    // The map keeps only positions, so a mark is tied to its stone by finding an active one within
    // a unit of that spot, height left out.
    const auto stoneAt = [](const Vec3& inPlace) -> SceneObject* {
        for (InGameMindStone* stone : World::FindAll<InGameMindStone>())
            if (stone->isActie && FlatDistance(stone->Object().Position(), inPlace) < 1) return &stone->Object();
        return nullptr;
    };
    // The stone that the script went to, else the first standing stone whose mark the map shows.
    const bool isChosen = chosenStone && chosenStone->Get<InGameMindStone>()->isActie;
    for (size_t i = 0; i < rooms->mindStonePos.size(); ++i) {
        SceneObject* stone = stoneAt(rooms->mindStonePos[i]);
        // The marks are numbered from 1 and the positions from 0: the first position belongs to
        // MapStone1.
        const std::string mark = fmt::format("MapStone{}", i + 1);
        if (stone && (isChosen ? stone == chosenStone.Get() : isOnMap(mark))) {
            // Kept, so that a later `walk to stone` or `expect near stone` means the same stone
            // whose mark was tapped.
            chosenStone = stone;
            return mark;
        }
    }
    throw std::runtime_error("no standing seal stone's mark is on the map");
}

void PlayDriver::TapMark(std::string_view inKind) {
    const std::string mark = MarkOf(inKind);
    // A player taps what shows of a mark that another overlaps, and drags one off the view, or under a button that
    // lies over the map, into the middle of the view first, by a bare spot of the map.
    constexpr int Drags = 3;
    // A mark this near to the middle of the view and still covered would not be freed by more
    // dragging, so the loop gives up.
    constexpr float InTheMiddle = 20;
    const SceneObject* icon = World::FindObject(mark);
    const Widget* iconWidget = icon && icon->IsShown() ? icon->Get<Widget>() : nullptr;
    const SceneObject* view = World::FindObject("MapButton");
    const Widget* viewWidget = view ? view->Get<Widget>() : nullptr;
    const auto middle = viewWidget ? TouchRouter::ScreenPointOf(*viewWidget) : std::nullopt;
    if (!iconWidget || !middle) throw std::runtime_error(fmt::format("'{}' is not on the map", mark));
    for (int drag = 0; drag < Drags && !UncoveredPoint(*iconWidget); ++drag) {
        const auto box = ScreenRectOf(*iconWidget);
        // The drag has to begin where the map itself takes the touch; begun on a mark, it would
        // press that mark.
        const auto bare = UncoveredPoint(*viewWidget);
        if (!box || !bare || glm::distance(box->Center(), *middle) < InTheMiddle) break;
        Press(*bare);
        // The map is moved by what the mark lacks to the middle: a mark at (900, 300) with the
        // middle at (600, 400) needs (-300, 100).
        DragBy(*middle - box->Center());
        Wait(0.3f);  // held still, so that the map does not glide on
        Release();
        Wait(0.5f);
    }
    const auto point = UncoveredPoint(*iconWidget);
    if (!point) {
        const auto box = ScreenRectOf(*iconWidget);
        // Names the widget that a touch at the mark's middle would hit, to tell a covered mark
        // from one that is off the screen.
        const Widget* over = box ? TouchRouter::WidgetAt(box->Center()) : nullptr;
        throw std::runtime_error(fmt::format("'{}' is hidden, covered or off the screen{}", mark,
                                             over ? ", under " + over->Object().name : ""));
    }
    Press(*point);
    Release();
}

void PlayDriver::TapListed(bool isWeapon, const std::string& inName) {
    const TableManager& tables = LocalPlayer::TableManager();
    // Weapon and skill tiles are brought to one form, a component and its shown name, so that the
    // search and the dragging below serve for both lists.
    std::vector<std::pair<const Component*, std::string>> tiles;
    for (const UIInGameWeaponChangeSlot* tile : World::FindAll<UIInGameWeaponChangeSlot>())
        if (isWeapon && LocalPlayer::Run().weaponDatas.contains(tile->weaponUID))
            tiles.emplace_back(tile,
                               LocaleName(LocalPlayer::Run().weaponDatas.at(tile->weaponUID)->weaponTable->weaponName));
    for (const UIInGameSkillChangeSlot* tile : World::FindAll<UIInGameSkillChangeSlot>())
        if (const TSkill* skill = tables.skillData[tile->skillID]; !isWeapon && skill)
            tiles.emplace_back(tile, LocaleName(skill->skillName));
    // A player drags a tile that lies beyond the list's view into the middle of it first, by a tile in view.
    constexpr int Drags = 3;
    // One round more than there are drags, so that the list is looked through again after the last
    // one.
    for (int drag = 0; drag <= Drags; ++drag) {
        const Widget* beyond = nullptr;
        std::optional<Vec2> grip;
        for (const auto& [tile, name] : tiles) {
            const Widget* widget = tile->Object().Get<Widget>();
            if (!widget || !tile->Object().IsShown()) continue;
            const auto point = TouchPoint(*widget);
            if (name != inName) {
                // The first other tile that a touch reaches serves as the hold for the drag, since
                // the wanted one is out of reach.
                if (!grip) grip = point;
                continue;
            }
            if (!point) {
                beyond = widget;
                continue;
            }
            Press(*point);
            return Release();
        }
        const ScrollView* list = beyond ? beyond->Object().GetInParents<ScrollView>() : nullptr;
        const auto box = beyond ? ScreenRectOf(*beyond) : std::nullopt;
        const auto middle = list ? TouchRouter::ScreenPointOf(*list) : std::nullopt;
        // Without a tile to hold, a scroll view around the wanted tile, or a tile of that name at
        // all, a drag has nothing to work with.
        if (drag == Drags || !grip || !box || !middle) break;
        Press(*grip);
        DragBy(*middle - box->Center());
        Wait(0.3f);  // held still, so that the list does not glide on
        Release();
        Wait(0.5f);
    }
    throw std::runtime_error("no tile of that name is shown in the list");
}

void PlayDriver::RepeatUntilShown(const std::string& inTarget, const std::string& inCommands) {
    const auto isSeen = [&] {
        // Looked up anew each time, and no iterator is kept, because the repeated commands can
        // erase this very watch, as `until seen` does.
        const auto watch = watches.find(inTarget);
        return watch != watches.end() && watch->second;
    };
    // A watch and not a plain look at the end of each round, so that a target shown for only a
    // moment during the commands is noticed. If it is shown already, they do not run at all.
    watches[inTarget] = !Matches(inTarget).empty();
    for (const double end = Time::RealNow() + patience; !isSeen();) {
        if (Time::RealNow() > end) throw std::runtime_error("timed out");
        // A round is always finished, even if the target appears after its first command. The
        // deadline is looked at only between rounds, and waits inside the commands have their own.
        for (const std::string_view part : Text::Split(inCommands, ';')) Run(part);
    }
    watches.erase(inTarget);
}

void PlayDriver::WalkToPlace(std::string_view inKind) {
    constexpr float OutOf = 2.5f;  // beyond the reach, to be clear of the volume
    AHeroActor& hero = StageHeroOrThrow();
    FightBot bot(hero, FightBot::Style::Dodging);
    // A volume sets off as the hero comes into it, so from inside, he steps out first.
    if (const auto [place, reach, thing] = PlaceOf(inKind);
        inKind != "boss" && FlatDistance(hero.Position(), place) < reach + OutOf) {
        const Vec3 off = Flat(hero.Position() - place);
        // Straight away from the middle, or to the right when he stands on it and there is no
        // direction to take. The goal lies one unit past where the loop below stops: with a reach
        // of 2 he heads for 5.5 units out and stops beyond 4.5, so he need not hit the point
        // exactly.
        const Vec3 out = place + (glm::length(off) > 0.1f ? Normalized(off) : Axis::Right) * (reach + OutOf + 1);
        Until([&] {
            if (FlatDistance(hero.Position(), place) > reach + OutOf) return true;
            bot.Walk(out);
            return false;
        });
    }
    Until([&] {
        const auto [place, reach, thing] = PlaceOf(inKind);
        // The goddess's word on what he came to holds the game still, and him with it, at the volume's edge.
        if (FlatDistance(hero.Position(), place) < reach || TheaterManager::Instance().IsTalkOpen()) return true;
        bot.Walk(place);
        return false;
    });
    // Face the boss, which the last steps round him may have turned the hero from.
    constexpr int TurnFrames = 3;
    // Walking toward the boss's own position for a few frames is what turns the hero, as the bot
    // has no command for facing alone. For other places the condition fails at once.
    for (int frame = 0; inKind == "boss" && frame < TurnFrames; ++frame) {
        bot.Walk(PlaceOf(inKind).thing);
        Step();
    }
    bot.Rest();
    Step();
}

void PlayDriver::FightTo(std::string_view inKind) {
    const Ref<AHeroActor> hero = &StageHeroOrThrow();
    Fight(FightBot::Style::Dodging, std::numeric_limits<float>::infinity(),
          {.place = [&] { return std::optional(PlaceOf(inKind).thing); },
           .isDone =
               [&] {
                   const auto [place, reach, thing] = PlaceOf(inKind);
                   // Being there is not enough: no living monster may be near the thing itself
                   // either, since a stone or the merchant stays shut while one is.
                   return FlatDistance(hero->Position(), place) < reach && !FightBot::FoeNear(thing);
               },
           .done = fmt::format("at peace by the {}", inKind)});
}

void PlayDriver::FightUntil(bool isShown, const std::string& inTarget) {
    // One comparison serves both wishes. For `shown`, no match gives true != true and the fight
    // goes on; a match gives false != true and ends it. For `gone` it is the other way round.
    Fight(FightBot::Style::Dodging, std::numeric_limits<float>::infinity(),
          {.isDone = [&] { return Matches(inTarget).empty() != isShown; },
           .done = fmt::format("{} {}", isShown ? "shown" : "gone", inTarget)});
}

void PlayDriver::ExpectNear(std::string_view inKind) {
    // Measured to the thing itself and not to the middle of its volume, which may stand off it.
    if (const float away = FlatDistance(StageHeroOrThrow().Position(), PlaceOf(inKind).thing); away > JumpReach)
        throw std::runtime_error(fmt::format("the hero stands {:.1f} units from it", away));
}

void PlayDriver::ExpectHeroGear(const std::vector<std::string_view>& inWords) const {
    const AHeroActor& hero = StageHeroOrThrow();
    const TableManager& tables = LocalPlayer::TableManager();
    std::string name;
    size_t nameWord = 3;
    if (inWords[2] == "holds") {
        name = LocaleName(hero.unitData->weaponData->weaponTable->weaponName);
    } else {
        // Written from 1 in the script. A 0 wraps round to the largest index and so counts as an
        // empty slot.
        const auto slot = static_cast<size_t>(NumberOf(inWords[3])) - 1;
        const std::vector<int>& skills = hero.unitData->skillIDList;
        const TSkill* skill = slot < skills.size() ? tables.skillData[skills[slot]] : nullptr;
        // An empty slot has a name too, so that a script can ask for one: `expect hero skill 2
        // nothing`.
        name = skill ? LocaleName(skill->skillName) : "nothing";
        nameWord = 4;
    }
    if (nameWord >= inWords.size()) throw std::runtime_error("a name is missing");
    if (const std::string expected(inWords[nameWord].begin(), inWords.back().end()); name != expected)
        throw std::runtime_error(fmt::format("the hero has {}", name));
}

void PlayDriver::ExpectEnglish(std::string_view inTarget) {
    const std::vector<Widget*> shown = Matches(inTarget);
    if (shown.empty()) throw std::runtime_error("it is not shown");
    // All the matches are checked, not only the first, since a hidden twin is already left out and
    // each one here is on the screen. Matches that are not labels have no text and pass.
    for (const Widget* widget : shown)
        if (const auto* label = dynamic_cast<const Label*>(widget); label && HasHangul(label->PlainText()))
            throw std::runtime_error(fmt::format("it reads '{}'", label->PlainText()));
}
