#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/navigation/NavRoute.h"
#include "engine/scene/Ref.h"

class AActorBase;
class AAIActor;
class AHeroActor;
class ATrapActor;
class RandomStream;
class SceneObject;

/// Plays a stage as a player would: a finger on the stick, the others on the keys that work the buttons. It walks to
/// the foes, the portal or the boss, strikes, charges and chains skills, dodges what it sees coming, drinks, takes
/// passives and taps through conversations. It reads the world to decide, and changes nothing.
class FightBot {
public:
    /// `Still`: a player who stands and trades blows: it never dodges and never drinks. `Human`: a player of ordinary
    /// skill, who sees only what the camera shows, notices it a moment late, misses some dodges, and goes to the seal
    /// stones and chests by the map's jumps.
    enum class Style { Dodging, Still, Human };

    /// The human draws its reaction times and its misses from the random stream, never from the game's own.
    FightBot(AHeroActor& inHero, Style inStyle, RandomStream* inRandom = nullptr);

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
    /// The way away from a blow that a foe is about to land on the hero, if there is one (for the human, one that it
    /// noticed in time and means to dodge).
    std::optional<Vec3> ThreatDodge() const;
    /// The way out of a spot that a foe has marked for a strike, while the hero stands in one.
    std::optional<Vec3> MarkedSpotEscape() const;

    // The human
    struct Noticed {
        float at = 0;           // game seconds at which the reaction is over
        bool isMissed = false;  // the dodge that it calls for fails
    };
    /// Takes in what the camera shows this frame: foes, wind-ups and marked spots, each noticed after a reaction time.
    void Look(float inNow);
    Noticed Notice(float inNow);
    bool IsOnCamera(const Vec3& inPoint) const;
    /// The nearest foe in view that it has noticed, else the boss or a cursed monster.
    const AActorBase* ChooseSeenFoe() const;
    /// Works the map's jumps and the seal stones' panels; true while that takes the frame.
    bool RunErrand(float inNow);
    /// Walks to the seal stone or the chest that the hero jumped to, and opens it; false once that is over.
    bool WalkToPlace(float inNow);
    /// Touches the shown button of that name (the icon to jump to, for no name), if a touch reaches it.
    bool TapShown(std::string_view inName);
    std::string SkillKey() const;
    Vec3 HeadingToward(const Vec3& inGoal);

    // The traps that the human has seen, and what it has made out of their motion.
    struct SeenTrap {
        float at = 0;                // game seconds at which the reaction is over
        std::optional<float> spin;   // of an axe's blades, in degrees a second, once watched for a frame
        std::optional<float> angle;  // of its first blade round the post, when last looked at
        float lookedAt = 0;
        float height = 0;      // of a weight, when last looked at
        float fellAt = -1000;  // when the weight was last seen to come down
    };
    /// Watches the traps in view and the motion of those seen before.
    void LookAtTraps(float inNow);
    /// Whether a trap's blow would reach the hero there, that many seconds from now, as far as the human can tell.
    bool IsInTrapReach(const ATrapActor& inTrap, const SeenTrap& inSeen, const Vec3& inPoint, float inLater,
                       float inNow) const;
    /// The heading nearest the wanted one that keeps the hero out of the reach of the traps it has seen, or nothing
    /// to wait where he stands; the wanted one again once waiting has gone on too long.
    Vec3 AroundTraps(const Vec3& inHeading, float inNow);
    /// The heading, or, where he has stood held against something for a while on the way, a step to one side of it.
    Vec3 AroundWhatHoldsHim(const Vec3& inHeading, float inNow);

    Ref<AHeroActor> hero;
    Style style;
    std::set<std::string> held;
    std::optional<Vec2> stickFinger;  // where the finger on the stick is, while it is down
    int stickFrames = 0;              // since it went down
    NavRoute route;
    std::optional<Vec3> place;  // headed for instead of the portal

    std::optional<Vec3> evadeHeading;  // kept while the dodge and the run after it last
    float evadeUntil = 0;
    std::string chargedKey;  // a skill button held down to charge
    float chargeUntil = 0;
    int frames = 0;

    RandomStream* random = nullptr;
    std::map<const AActorBase*, Noticed> seenFoes;
    std::map<const AActorBase*, Noticed> seenWindUps;  // while the wind-up lasts
    std::map<const void*, Noticed> seenMarks;          // by marked spot, while it lasts
    enum class Errand { None, OpenMap, TapIcon, Confirm, CloseMap, Stone, Chest };
    Errand errand = Errand::None;
    float errandSince = 0;
    const SceneObject* jumpIcon = nullptr;
    std::set<const SceneObject*> jumpedIcons;
    bool isStoneJump = false;
    bool jumped = false;      // the question was answered yes
    std::string stoneChoice;  // the seal stone's side still to be touched, after its panel opened
    int keysAtJump = 0;
    float arrivedSince = 0;  // at the stone or chest
    float stepOffUntil = 0;
    std::map<const ATrapActor*, SeenTrap> seenTraps;
    std::optional<float> heldBackSince;  // by a trap, from the way that it wanted
    Vec3 heldFrom{0};                    // where he stood when he last made way
    float heldSince = 0;
    std::optional<Vec3> asideHeading;  // kept while the step to the side lasts
    float asideUntil = 0;
    float asideSide = 1;
    float trapsBravedUntil = 0;  // the traps are braved, after waiting too long
};
