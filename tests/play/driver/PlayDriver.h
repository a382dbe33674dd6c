#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/core/Random.h"
#include "engine/widgets/Widget.h"
#include "tests/play/driver/FightBot.h"

/// Plays the real game through touches and keys, one command at a time (docs/testing.md). A command that fails, or
/// during which an error or a missing resource is logged, throws std::runtime_error.
class PlayDriver {
public:
    /// Where the hero stands by a thing of the stage: the middle of its volume and how near that he must come, and
    /// where the thing itself stands, round which no fight may be.
    struct Place {
        Vec3 at;
        float reach;
        Vec3 thing;
    };

    PlayDriver(std::string inShotsFolder, uint64_t inSeed);
    ~PlayDriver();

    void Run(std::string_view inLine);
    /// Starts its own draws, the bots' choices among them, anew from inSeed, as a driver made with it would.
    void Reseed(uint64_t inSeed) { random = RandomStream(inSeed); }

    /// Called after every frame that the commands play, to look at what each shows.
    std::function<void()> afterFrame;

private:
    /// `model NAME`, `motion UNIT` or `wears ACCESSORY` of the hero of the running scene.
    void ExpectHero(std::string_view inWhat, const std::string& inName) const;
    /// A file in the data folder; a .png one must be a PNG.
    static void ExpectFile(const std::string& inName);
    void CheckLog();
    void Step();
    void Wait(float inSeconds);
    void Until(const std::function<bool()>& inCondition);
    void Press(Vec2 inPoint);
    void DragBy(Vec2 inOffset);
    /// A finger of its own, beside the mouse, that stays down until it is lifted.
    void PutFinger(int inFinger, Vec2 inPoint);
    void LiftFinger(int inFinger);
    void Release();
    void Strike(const std::string& inKey);
    void Hold(const std::string& inKey, float inSeconds);
    void Monkey(float inSeconds);
    /// What a fight heads for, and what else ends it.
    struct FightAim {
        std::function<std::optional<Vec3>()> place;  // instead of the portal
        std::function<bool()> isDone;
        std::string done;  // printed when isDone ends it
    };
    /// Plays until the scene changes, a result window is up or, when given, that many seconds of game time are over.
    void Fight(FightBot::Style inStyle, float inSeconds = std::numeric_limits<float>::infinity(),
               const FightAim& inAim = {});
    /// An item of the Item table falls at the hero's feet, as a foe's drop would.
    void Drop(int inItemID, int inAmount);
    /// A number of the running stage's run: its gold, the hero's weapon id, the cubes set in it, the relics owned,
    /// the seal-stone levels, the passive points left and spent, the buff stone's bonus (1 while it runs), the
    /// cursed monsters alive, whether the stick steers the hero, which skill's button the hero holds and the cool
    /// time left of each skill button.
    float RunNumber(std::string_view inField) const;
    void ExpectRun(std::string_view inField, std::string_view inComparison, float inNumber) const;
    /// A number of the account as it was last saved.
    void ExpectSaved(std::string_view inField, std::string_view inComparison, float inNumber) const;
    void PrintScreen() const;
    /// Fails when the hero loses hit points while a conversation window is up or the goddess speaks.
    void CheckTalkWatch();

    // Commands that read what the seed made: its places, its stock, its names (docs/testing.md).
    /// Runs one of them; false when the line is none of them.
    bool RunSeedReading(const std::vector<std::string_view>& inWords);
    /// Where the hero stands by a kind of thing of the stage (stone, buff, shop, portal, boss). A seal stone is the
    /// one that the script last went to while it stands, else the nearest.
    Place PlaceOf(std::string_view inKind);
    /// The name of the map's mark of that kind. A seal stone's is that of the stone that the script went to, else of
    /// the first standing one on the map, which becomes the stone that the script goes to.
    std::string MarkOf(std::string_view inKind);
    void TapMark(std::string_view inKind);
    /// The tile of the pause window's weapon or skill list that stands for the weapon or skill of that name.
    void TapListed(bool isWeapon, const std::string& inName);
    /// Runs the commands over and over, until the target has been shown at some frame of a round.
    void RepeatUntilShown(const std::string& inTarget, const std::string& inCommands);
    /// Walks the hero by the stick to a kind of place, dodging as a fight does, until he stands by it.
    void WalkToPlace(std::string_view inKind);
    void FightTo(std::string_view inKind);
    void FightUntil(bool isShown, const std::string& inTarget);
    void ExpectNear(std::string_view inKind);
    /// `holds WEAPON` or `skill N SKILL`, by the names that the game shows.
    void ExpectHeroGear(const std::vector<std::string_view>& inWords) const;
    static void ExpectEnglish(std::string_view inTarget);

    Ref<SceneObject> chosenStone;

    std::string shotsFolder;
    RandomStream random;
    Log::Listener formerListener;
    std::string loggedProblems;
    Vec2 finger{0};
    std::map<int, Vec2> fingers;  // the numbered ones that are down

    // Reading what the seed made, for the lines that follow.
    /// Runs `note`, `expect TARGET reads TEXT`, `patience`, `watch`, `until seen`, `expect unseen`, `walk` and a
    /// `saved` or `run` check of a sum; false for any other command.
    bool RunReading(const std::vector<std::string_view>& inWords);
    /// The line with each `$NAME` replaced by what `note NAME ...` kept.
    std::string WithNotes(std::string_view inLine) const;
    /// What `note NAME WHAT` keeps: a shown label's text (`text` may stand before it) or the first number in it, a
    /// saved number, a number of the run, the name of one of the hero's skills, or `unheld skill` (the name of the
    /// newest skill of the run that no slot holds).
    std::string NoteOf(const std::vector<std::string_view>& inWhat) const;
    /// After every frame: marks the watched targets that are shown.
    void Observe();
    /// Walks the hero by the stick, round the walls: until he stands near the object of that name, or into the nearest
    /// of the named ones that his part of the stage reaches, until it carries him off (none there: does nothing).
    void WalkTo(const std::vector<std::string_view>& inNames, bool isInto);

    std::map<std::string, std::string, std::less<>> notes;
    std::map<std::string, bool, std::less<>> watches;  // whether each watched target has been shown
    float patience = 60;                               // game seconds that an `until` waits in vain

    struct TalkWatch {
        std::string scene;
        std::optional<int> heroHp;  // in the frame before
    };
    std::optional<TalkWatch> talkWatch;  // set by `watch talks`
};
