#pragma once

#include <set>
#include <string>

#include "engine/navigation/NavRoute.h"
#include "engine/scene/Ref.h"

class AActorBase;
class AHeroActor;

/// Plays a stage as a player would: a finger on the stick, the others on the keys that work the buttons. It walks to
/// the foes, the portal or the boss, strikes, charges and chains skills, dodges what it sees coming, drinks, takes
/// passives and taps through conversations. It reads the world to decide, and changes nothing.
class FightBot {
public:
    /// A player who stands and trades blows: it never dodges and never drinks.
    enum class Style { Dodging, Still };

    FightBot(AHeroActor& inHero, Style inStyle);

    /// Chooses the touches and keys for the coming frame.
    void Think();
    /// Lets go of the stick and every key.
    void Rest();
    /// Fights its way to that place instead of to the portal, and clears the foes that keep it from peace; with
    /// nothing, heads for the portal again.
    void HeadFor(std::optional<Vec3> inPlace);
    /// Walks the stick toward a place along the navigation mesh, for one frame, striking nothing; dodges, steps aside
    /// and drinks as a fight does, unless it stands still.
    void Walk(const Vec3& inGoal);

    /// How near a living monster keeps a place from peace: a stone or the merchant stays shut within 15 units of one,
    /// counted to the edge of its body.
    static constexpr float PeaceReach = 17;
    /// The nearest living monster within that reach of a place, if any.
    static const AActorBase* FoeNear(const Vec3& inPlace);

private:
    /// Leans the stick that way, or lets go of it.
    void Steer(const Vec3& inHeading);
    void Tap(const Vec2& inPoint);
    void Hold(std::set<std::string> inKeys);

    bool TakePassive();
    /// Dodges a blow about to land, runs on after a dodge, or walks out of a marked spot; false when there is none.
    bool Evade();
    /// The way away from a blow that a foe is about to land on the hero, if there is one.
    std::optional<Vec3> ThreatDodge() const;
    /// The way out of a spot that a foe has marked for a strike, while the hero stands in one.
    std::optional<Vec3> MarkedSpotEscape() const;
    std::string SkillKey() const;
    Vec3 HeadingToward(const Vec3& inGoal);

    Ref<AHeroActor> hero;
    Style style;
    std::set<std::string> held;
    std::optional<Vec2> stickFinger;  // where the finger on the stick is, while it is down
    int stickFrames = 0;              // since it went down
    NavRoute route;
    std::optional<Vec3> place;  // headed for instead of the portal
    Vec3 lastPosition{0};
    int blockedFrames = 0;  // in a row, steering without budging

    std::optional<Vec3> evadeHeading;  // kept while the dodge and the run after it last
    float evadeUntil = 0;
    std::string chargedKey;  // a skill button held down to charge
    float chargeUntil = 0;
    int frames = 0;
};
