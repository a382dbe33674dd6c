#pragma once

#include <map>

#include "engine/core/Random.h"
#include "engine/widgets/Widget.h"
#include "tests/play/driver/FightBot.h"

/// Plays the real game through touches and keys, one command at a time (docs/testing.md). A command that fails, or
/// during which an error or a missing resource is logged, throws std::runtime_error.
class PlayDriver {
public:
    PlayDriver(std::string inShotsFolder, uint64_t inSeed);
    ~PlayDriver();

    void Run(std::string_view inLine);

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
    /// Plays until the scene changes, a result window is up or, when given, that many seconds of game time are over.
    void Fight(FightBot::Style inStyle, float inSeconds = std::numeric_limits<float>::infinity());
    /// An item of the Item table falls at the hero's feet, as a foe's drop would.
    void Drop(int inItemID, int inAmount);
    /// A number of the running stage's run: its gold, the hero's weapon id, the cubes set in it, the relics owned,
    /// the seal-stone levels, the passive points left and spent, the buff stone's bonus (1 while it runs), the
    /// cursed monsters alive, whether the stick steers the hero, which skill's button the hero holds and the cool
    /// time left of each skill button.
    void ExpectRun(std::string_view inField, std::string_view inComparison, float inNumber) const;
    /// A number of the account as it was last saved.
    void ExpectSaved(std::string_view inField, std::string_view inComparison, float inNumber) const;
    /// Keeps the number that a shown label reads, thousands separators and all, under a name.
    void Keep(std::string_view inName, std::string_view inTarget);
    void PrintScreen() const;

    std::string shotsFolder;
    RandomStream random;
    Log::Listener formerListener;
    std::string loggedProblems;
    Vec2 finger{0};
    std::map<int, Vec2> fingers;                     // the numbered ones that are down
    std::map<std::string, float, std::less<>> kept;  // numbers that labels showed, by the name a script gave them
};
