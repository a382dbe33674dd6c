#include "tests/play/driver/FightBot.h"

#include "actors/AHeroActor.h"
#include "actors/AMonsterActor.h"
#include "actors/colliders/AttackManage.h"
#include "actors/colliders/special/SPSuddenCollider.h"
#include "actors/events/AnimEventController.h"
#include "actors/traps/ATrapActorAxe.h"
#include "actors/traps/ATrapActorMace.h"
#include "actors/traps/ATrapActorSpike.h"
#include "data/LocalPlayer.h"
#include "data/combat/HitData.h"
#include "engine/animation/StateMachine.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchRouter.h"
#include "stages/StageBuilder.h"
#include "stages/objects/InGameMindStone.h"
#include "stages/objects/ItemChest.h"
#include "stages/objects/NextStagePortal.h"
#include "ui/ingame/controls/UIJoyStick.h"
#include "ui/ingame/passive/UIHeroRandomPassiveSlot.h"

namespace {

using EventType = Input::Event::Type;

constexpr float DrinkBelowHpShare = 0.4f;
constexpr float SkillReserve = 4;       // stamina kept for dodging
constexpr float StickLean = 60;         // screen points from the stick's middle
constexpr float WarningReach = 4;       // how far outside its skill's range a wind-up still counts as a threat
constexpr float DodgeBefore = 0.4f;     // seconds before a telegraphed blow lands
constexpr float RunAfterDodge = 0.6f;   // seconds of running on after the dash
constexpr float StepRound = 115;        // degrees off the way straight back from the striker
constexpr float ChargeSeconds = 1.05f;  // one stage of charge
constexpr float ChargeFrom = 14;        // how near a foe must be for a charge to begin
constexpr int FramesPerTap = 30;
constexpr float MarkMargin = 0.5f;  // kept between the edge of a marked spot and the hero's body

// The human
constexpr float HumanDrinkBelowHpShare = 0.3f;
constexpr float ReactionMin = 0.25f, ReactionMax = 0.5f;  // seconds from seeing a thing to acting on it
constexpr float MissedDodgeShare = 1.0f / 3;
constexpr float ErrandGiveUp = 20;     // seconds at a stone or a chest that does not open
constexpr float CameraMargin = 0.02f;  // of the screen, so that a foe must be in view and not just at the edge
constexpr float TrapLookAhead = 0.8f;  // seconds of walking that it weighs before each step near a trap
constexpr float TrapLookStep = 0.05f;
constexpr float TrapSight = 25;         // how near a trap must be to matter to the next step
constexpr float TrapMargin = 0.4f;      // kept between a trap's reach and the hero's body
constexpr float PlateHalfWidth = 4;     // of a spiked plate, or of the marked plate under a weight
constexpr float UnderWeightFor = 2.3f;  // seconds after a weight came down in which one runs under it
constexpr float TrapPatience = 6;       // seconds held off the way it wants before it braves the traps
constexpr float TrapBraving = 2;
/// The ways tried round a trap, nearest the wanted one first; none stands for waiting where he stands.
constexpr std::optional<float> TrapTurns[] = {0.0f,   20.0f,        -20.0f, 40.0f,   -40.0f, 60.0f,   -60.0f, 90.0f,
                                              -90.0f, std::nullopt, 120.0f, -120.0f, 150.0f, -150.0f, 180.0f};

/// The nearest foe close by, else the boss, else a cursed monster (they keep the exit shut). On the way to a place,
/// else the nearest foe that keeps that place from peace.
const AActorBase* ChooseFoe(const AHeroActor& inHero, const std::optional<Vec3>& inPlace) {
    if (const AActorBase* near = inHero.FindDetectEnemey()) return near;
    if (inPlace) return FightBot::FoeNear(*inPlace);
    for (const auto& [index, monster] : StageBuilder::Instance().activeAnemyActors)
        if (monster->actorType == GameDefine::EActorType::Boss || monster->actorType == GameDefine::EActorType::Curse)
            return monster;
    return nullptr;
}

/// On the ground, as the stick steers: x to the camera's right, y away from it.
Vec2 StickFromHeading(const Vec3& inHeading) {
    const Vec3 right = Normalized(Flat(Camera::Main()->Object().Right()));
    return {glm::dot(inHeading, right), glm::dot(inHeading, Vec3{-right.z, 0, right.x})};
}

Vec3 Turned(const Vec3& inDir, float inDegrees) {
    const float angle = glm::radians(inDegrees);
    return {inDir.x * std::cos(angle) - inDir.z * std::sin(angle), 0,
            inDir.x * std::sin(angle) + inDir.z * std::cos(angle)};
}

bool IsStraightWalk(const Vec3& inFrom, const Vec3& inTo) {
    constexpr float Near = 0.5f;
    const auto reached = NavSurface::WalkToward(inFrom, inTo);
    return !reached || glm::length(Flat(*reached - inTo)) < Near;
}

/// How far one can run that way in a straight line, up to the distance asked.
float RoomToward(const Vec3& inFrom, const Vec3& inDir, float inDistance) {
    const auto reached = NavSurface::WalkToward(inFrom, inFrom + inDir * inDistance);
    return reached ? glm::length(Flat(*reached - inFrom)) : inDistance;
}

/// Seconds until the next blow of a skill that the foe is winding up, when it is a skill rather than a plain attack.
std::optional<float> TimeToBlow(const AAIActor& inFoe) {
    const StateMachine* graph = inFoe.aiController;
    const AnimEventController* clips = inFoe.animController();
    if (!graph || !graph->IsEnabled() || !clips || !clips->currentClip || !clips->curAnimState || !clips->isPlay)
        return std::nullopt;
    const auto& skill = inFoe.aiStateData.selectSkill;
    const bool isSkill =
        graph->StateName() == "StartSkill" && skill && skill->skillType != GameDefine::SkillType::Normal;
    if (!isSkill && graph->StateName() != "Special") return std::nullopt;

    const ClipState& played = *clips->curAnimState;
    std::optional<float> soonest;
    for (const ClipEvent& event : clips->currentClip->events) {
        const bool isBlow = event.functionName == AnimEventController::AnimEventName &&
                            event.stringParameter.find("\"type\":0") != std::string::npos;
        if (isBlow && event.time >= played.time && (!soonest || event.time < *soonest)) soonest = event.time;
    }
    if (!soonest) return std::nullopt;
    return (*soonest - played.time) / std::max(played.speed, 0.01f);
}

}  // namespace

FightBot::FightBot(AHeroActor& inHero, Style inStyle, RandomStream* inRandom)
    : hero(&inHero), style(inStyle), random(inRandom) {
    if (style == Style::Human && !random) throw std::logic_error("the human bot needs a random stream");
}

void FightBot::Think() {
    ++frames;
    const float now = float(Time::Now());

    // A conversation covers the buttons, and the boss's advent holds the hero still: a tap moves either on.
    const SceneObject* nextLine = World::FindObject("NextButton");
    if (!hero->aiController->IsEnabled() || (nextLine && nextLine->IsShown())) {
        Hold({});
        Steer(Vec3{0});
        if (frames % FramesPerTap == 0) Tap(ScreenSize / 2.0f);
        return;
    }

    const bool isHuman = style == Style::Human;
    if (isHuman)
        Look(now);
    else if (style == Style::Dodging)
        LookAtTraps(now);
    const AActorBase* foe = isHuman ? ChooseSeenFoe() : ChooseFoe(*hero, place);
    if (!foe && errand == Errand::None && frames % FramesPerTap == 0 && TakePassive()) return;

    if (Evade()) return;

    // The map's touches are seen through; a seal stone waits while foes are about.
    const bool isAtPlace = errand == Errand::Stone || errand == Errand::Chest;
    if (isHuman && foe && isAtPlace) errandSince = now;
    if (isHuman && (!foe || (errand != Errand::None && !isAtPlace)) && RunErrand(now)) return;

    std::set<std::string> keys;
    const NextStagePortal* exit = foe || place ? nullptr : World::Find<NextStagePortal>();
    // An arena has neither until the hero has walked up its entrance way.
    const Vec3 goal = foe ? foe->Position() : place ? *place : exit ? exit->Object().Position() : Vec3{0};
    const Vec3 heading = style != Style::Still ? AroundTraps(HeadingToward(goal), now) : HeadingToward(goal);
    Steer(foe ? heading : AroundWhatHoldsHim(heading, now));

    const auto& combo = hero->unitSkill->GetSkillDataByType(GameDefine::SkillType::Normal);
    const float reach = foe ? combo.at(0)->attackRange + foe->unitScale : 0;
    const float distance = Distance(hero->Position(), goal);

    // A skill is charged on the way in and let go once the foe is in reach.
    if (!chargedKey.empty()) {
        if (foe && distance > reach && now < chargeUntil)
            keys.insert(chargedKey);
        else
            chargedKey.clear();
        Hold(std::move(keys));
        return;
    }

    // A button needs a fresh stroke, so each is down on every other frame at most.
    const float drinkBelow = isHuman ? HumanDrinkBelowHpShare : DrinkBelowHpShare;
    const bool isLow = hero->GetHpPer() < drinkBelow && LocalPlayer::Run().potionCount > 0;
    if (style != Style::Still && isLow && frames % FramesPerTap == 0) {
        keys.insert("Q");
    } else if (foe && frames % 2 == 0) {
        const std::string skillKey = SkillKey();
        const bool isStriking = hero->aiController->StateName() == "StartSkill";
        if (!skillKey.empty() && distance > reach && distance < ChargeFrom && !isStriking &&
            hero->aiStateData.isEnableReserve) {
            // A tough foe is worth both stages.
            const bool isTough = foe->actorType != GameDefine::EActorType::Monster;
            chargedKey = skillKey;
            chargeUntil = now + (isTough ? 2 : 1) * ChargeSeconds;
            keys.insert(skillKey);
        } else if (distance < reach) {
            if (!skillKey.empty() && (isStriking || hero->aiStateData.isEnableReserve))
                keys.insert(skillKey);  // pressed during a running skill, it chains
            else if (hero->aiStateData.isEnableReserve)
                keys.insert("J");
        }
    }
    Hold(std::move(keys));
}

bool FightBot::Evade() {
    const float now = float(Time::Now());
    // A dodge runs its course, and one that has not yet started is tried again.
    const bool mayDodge = hero->unitSkill->FindSKillData(GameDefine::AvoidSkillID)->IsAbleSkill();
    const auto away = style != Style::Still ? ThreatDodge() : std::nullopt;
    if (away && mayDodge && frames % 2 == 0) {
        evadeHeading = away;
        evadeUntil = now + RunAfterDodge;
        chargedKey.clear();
        Steer(*away);
        Hold({"Space"});
        return true;
    }
    if (evadeHeading && now < evadeUntil) {
        Steer(*evadeHeading);
        Hold({});
        return true;
    }
    evadeHeading.reset();

    // A warned spot is walked out of before anything else: the strike comes a second later.
    if (const auto out = style != Style::Still ? MarkedSpotEscape() : std::nullopt) {
        chargedKey.clear();
        Steer(*out);
        // A stroke of his own or a blow holds the hero where he stands: the dash takes him out in time.
        const std::string_view state = hero->aiController->StateName();
        if (state != "Move" && state != "Idle" && mayDodge && frames % 2 == 0) {
            evadeHeading = out;
            evadeUntil = now + RunAfterDodge;
            Hold({"Space"});
            return true;
        }
        Hold({});
        return true;
    }

    return false;
}

void FightBot::Rest() {
    Hold({});
    Steer(Vec3{0});
}

void FightBot::HeadFor(std::optional<Vec3> inPlace) {
    place = inPlace;
}

void FightBot::Walk(const Vec3& inGoal) {
    ++frames;
    const float now = float(Time::Now());
    if (style == Style::Human) Look(now);
    if (Evade()) return;
    const bool isLow = hero->GetHpPer() < DrinkBelowHpShare && LocalPlayer::Run().potionCount > 0;
    Hold(style == Style::Dodging && isLow && frames % FramesPerTap == 0 ? std::set<std::string>{"Q"}
                                                                        : std::set<std::string>{});
    Steer(style == Style::Human ? AroundTraps(HeadingToward(inGoal), now) : HeadingToward(inGoal));
}

const AActorBase* FightBot::FoeNear(const Vec3& inPlace) {
    const AActorBase* nearest = nullptr;
    float least = PeaceReach;
    for (const auto& [index, monster] : StageBuilder::Instance().activeAnemyActors) {
        const float away = monster && !monster->IsDie() ? glm::length(Flat(monster->Position() - inPlace)) : least;
        if (away < least) least = away, nearest = monster;
    }
    return nearest;
}

void FightBot::Steer(const Vec3& inHeading) {
    const UIJoyStick* stick = World::Find<UIJoyStick>();
    const Widget* stickWidget = stick ? stick->Object().Get<Widget>() : nullptr;
    const auto middle = stickWidget ? TouchRouter::ScreenPointOf(*stickWidget) : std::nullopt;
    if (inHeading == Vec3{0} || !middle) {
        if (stickFinger) Input::Post({EventType::Up, Input::Event::LeftMouse, *stickFinger});
        stickFinger.reset();
        return;
    }
    // A press that something else took (a fade, a window) is lifted and tried again.
    if (stickFinger && ++stickFrames > 2 && !hero->aiStateData.IsJoystickHeld()) {
        Input::Post({EventType::Up, Input::Event::LeftMouse, *stickFinger});
        stickFinger.reset();
    }
    const Vec2 lean = StickFromHeading(inHeading);
    const Vec2 point = *middle + lean * StickLean;  // screen points run up, as the stick does
    if (!stickFinger) {
        Input::Post({EventType::Down, Input::Event::LeftMouse, *middle});
        stickFrames = 0;
    }
    Input::Post({EventType::Move, Input::Event::LeftMouse, point});
    stickFinger = point;
}

void FightBot::Tap(const Vec2& inPoint) {
    Steer(Vec3{0});
    for (const EventType type : {EventType::Down, EventType::Up}) Input::Post({type, Input::Event::LeftMouse, inPoint});
}

void FightBot::Hold(std::set<std::string> inKeys) {
    for (const std::string& key : held)
        if (!inKeys.contains(key)) Input::Post({.type = EventType::KeyUp, .text = key});
    for (const std::string& key : inKeys)
        if (!held.contains(key)) Input::Post({.type = EventType::KeyDown, .text = key});
    held = std::move(inKeys);
}

bool FightBot::TakePassive() {
    const DungeonData& run = LocalPlayer::Run();
    if (run.remainPassivePoint <= 0) return false;
    for (UIHeroRandomPassiveSlot* offer : World::FindAll<UIHeroRandomPassiveSlot>()) {
        const Widget* widget = offer->Object().Get<Widget>();
        const Label* cost = offer->Object().Find("NeedGold") ? offer->Object().Find("NeedGold")->Get<Label>() : nullptr;
        const auto price = cost ? Text::ToFloat(cost->PlainText()) : std::nullopt;
        const auto point = widget && offer->Object().IsShown() ? TouchRouter::ScreenPointOf(*widget) : std::nullopt;
        if (!point || !price || *price > float(run.goldCount)) continue;
        Hold({});
        Tap(*point);
        return true;
    }
    return false;
}

std::optional<Vec3> FightBot::ThreatDodge() const {
    const Vec3 at = hero->Position();
    const float now = float(Time::Now());
    for (const auto& [index, monster] : StageBuilder::Instance().activeAnemyActors) {
        const auto blow = monster->IsDie() ? std::nullopt : TimeToBlow(*monster);
        if (!blow || *blow > DodgeBefore) continue;
        if (style == Style::Human) {
            const auto seen = seenWindUps.find(monster.Get());
            if (seen == seenWindUps.end() || seen->second.at > now || seen->second.isMissed) continue;
        }
        const auto& skill = monster->aiStateData.selectSkill;
        const float range = (skill ? skill->attackRange : 0) * monster->unitScale + WarningReach;
        if (Distance(at, monster->Position()) > range) continue;

        // Round the striker to its side, out of what it strikes in front of it, whichever side has more room.
        const Vec3 away = Normalized(Flat(at - monster->Position()));
        Vec3 best = away;
        float bestRoom = -1;
        for (const float turn : {StepRound, -StepRound, 0.0f}) {
            const Vec3 dir = Turned(away, turn);
            if (const float room = RoomToward(at, dir, 12); room > bestRoom + 0.5f) {
                best = dir;
                bestRoom = room;
            }
        }
        return best;
    }
    return std::nullopt;
}

std::optional<Vec3> FightBot::MarkedSpotEscape() const {
    const Vec3 at = hero->Position();
    const Collider* body = hero->Object().Get<Collider>();
    const float heroWidth = body ? body->WorldBounds().Size().x / 2 : 0;
    for (const Ref<AttackCollider>& collider : AttackManage::Instance().ActiveColliders()) {
        const auto* mark = dynamic_cast<const SPSuddenCollider*>(collider.Get());
        const AUnitActor* striker = mark && mark->hitData ? mark->hitData->attackActor.Get() : nullptr;
        if (!striker || striker->IsHero()) continue;
        if (style == Style::Human) {
            const auto seen = seenMarks.find(mark);
            if (seen == seenMarks.end() || seen->second.at > float(Time::Now()) || seen->second.isMissed) continue;
        }
        const Collider* shape = mark->Object().Get<Collider>();
        const float reach = (shape ? shape->WorldBounds().Size().x / 2 : 0) + heroWidth + MarkMargin;
        const Vec3 off = Flat(at - mark->Object().Position());
        if (glm::length(off) > reach) continue;
        // Out by the shortest way that a wall or a pillar does not bar; from the very middle, first to the side of
        // the striker.
        const Vec3 away = Normalized(glm::length(off) > 0.1f ? off : Turned(Flat(at - striker->Position()), 90));
        std::optional<Vec3> best;
        float bestWay = std::numeric_limits<float>::max();
        for (const float turn : {0.0f, 45.0f, -45.0f, 90.0f, -90.0f, 135.0f, -135.0f, 180.0f}) {
            const Vec3 dir = Turned(away, turn);
            const float along = glm::dot(off, dir);
            const float way = -along + std::sqrt(std::max(along * along - glm::dot(off, off) + reach * reach, 0.0f));
            if (way < bestWay && RoomToward(at, dir, way + MarkMargin) >= way) best = dir, bestWay = way;
        }
        return best.value_or(away);
    }
    return std::nullopt;
}

std::string FightBot::SkillKey() const {
    static const char* const slotKeys[] = {"K", "L", ";"};
    const auto& skills = hero->unitSkill->GetSkillDataByType(GameDefine::SkillType::Skill);
    for (size_t i = 0; i < std::min(skills.size(), std::size(slotKeys)); ++i)
        if (skills[i]->IsAbleSkill() && hero->unitSkill->currentStemina > skills[i]->needStemina + SkillReserve)
            return slotKeys[i];
    return {};
}

Vec3 FightBot::HeadingToward(const Vec3& inGoal) {
    constexpr float CornerReached = 0.3f;
    constexpr float AtCorner = 0.02f;
    const Vec3 from = hero->Position();

    route.Place(NavMesh::Current(), from);
    if (route.IsPlaced()) {
        route.SetDestination(inGoal);
        // A corner nearly reached is passed over once the next corner is in a straight line: heading for the next
        // one sooner, on the near side of a sharp turn, runs the hero along the wall that the way turns round and
        // away from the corner, to and fro without end.
        const std::vector<Vec3> corners = route.Corners();
        for (size_t i = 0; i < corners.size(); ++i) {
            const float away = glm::length(Flat(corners[i] - from));
            const bool isNextInSight = i + 1 < corners.size() && IsStraightWalk(from, corners[i + 1]);
            if (away > CornerReached || (away > AtCorner && !isNextInSight)) return Normalized(Flat(corners[i] - from));
        }
    }
    return Normalized(Flat(inGoal - from));
}

FightBot::Noticed FightBot::Notice(float inNow) {
    const float reaction = random->Range(ReactionMin, ReactionMax);
    return {inNow + reaction, random->Range(0.0f, 1.0f) < MissedDodgeShare};
}

// The floor's ways know nothing of what stands on them, as a chest turned on the floor: with no foe about, a hero who
// leans on the stick and has made no way for a while steps to one side of it for a moment, each time to the other
// side, as a person would walk round it.
Vec3 FightBot::AroundWhatHoldsHim(const Vec3& inHeading, float inNow) {
    constexpr float HeldFor = 1.5f, AsideFor = 0.6f, Way = 0.5f;
    const Vec3 at = hero->Position();
    if (asideHeading && inNow < asideUntil) return *asideHeading;
    asideHeading.reset();
    if (inHeading == Vec3{0} || glm::length(Flat(at - heldFrom)) > Way) {
        heldFrom = at, heldSince = inNow;
        return inHeading;
    }
    if (inNow < heldSince + HeldFor) return inHeading;
    asideSide = -asideSide;
    asideHeading = Normalized(glm::cross(Axis::Up, inHeading) * asideSide + inHeading * 0.3f);
    asideUntil = inNow + AsideFor;
    heldFrom = at, heldSince = asideUntil;
    return *asideHeading;
}

bool FightBot::IsOnCamera(const Vec3& inPoint) const {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const Vec3 seen = camera->WorldToViewport(inPoint);
    return seen.z > 0 && seen.x > CameraMargin && seen.x < 1 - CameraMargin && seen.y > CameraMargin &&
           seen.y < 1 - CameraMargin;
}

void FightBot::Look(float inNow) {
    std::set<const AActorBase*> alive;
    for (const auto& [index, monster] : StageBuilder::Instance().activeAnemyActors) {
        if (!monster || monster->IsDie()) continue;
        const AActorBase* actor = monster.Get();
        alive.insert(actor);
        const bool isSeen = IsOnCamera(monster->Position());
        if (isSeen && !seenFoes.contains(actor)) seenFoes[actor] = Notice(inNow);
        if (!TimeToBlow(*monster))
            seenWindUps.erase(actor);
        else if (isSeen && !seenWindUps.contains(actor))
            seenWindUps[actor] = Notice(inNow);
    }
    // A foe that fell, or went back to a pool, is a new sight when it comes again.
    std::erase_if(seenFoes, [&](const auto& inEntry) { return !alive.contains(inEntry.first); });
    std::erase_if(seenWindUps, [&](const auto& inEntry) { return !alive.contains(inEntry.first); });

    std::set<const void*> marks;
    for (const Ref<AttackCollider>& collider : AttackManage::Instance().ActiveColliders()) {
        const auto* mark = dynamic_cast<const SPSuddenCollider*>(collider.Get());
        const AUnitActor* striker = mark && mark->hitData ? mark->hitData->attackActor.Get() : nullptr;
        if (!striker || striker->IsHero()) continue;
        marks.insert(mark);
        if (!seenMarks.contains(mark) && IsOnCamera(mark->Object().Position())) seenMarks[mark] = Notice(inNow);
    }
    std::erase_if(seenMarks, [&](const auto& inEntry) { return !marks.contains(inEntry.first); });
    LookAtTraps(inNow);
}

void FightBot::LookAtTraps(float inNow) {
    std::set<const ATrapActor*> standing;
    for (const ATrapActor* trap : World::FindAll<ATrapActor>()) {
        standing.insert(trap);
        auto seen = seenTraps.find(trap);
        if (seen == seenTraps.end()) {
            // The human sees a trap once the camera shows it, and acts on it a reaction time later; the dodging bot
            // knows them all at once.
            const bool isHuman = style == Style::Human;
            if (isHuman && !IsOnCamera(trap->Position())) continue;
            const float reaction = isHuman ? random->Range(ReactionMin, ReactionMax) : 0;
            seen = seenTraps.emplace(trap, SeenTrap{.at = inNow + reaction}).first;
        }
        SeenTrap& known = seen->second;
        if (const auto* axe = dynamic_cast<const ATrapActorAxe*>(trap)) {
            const auto blades = axe->Object().GetAllInChildren<BoxCollider>();
            if (blades.empty()) continue;
            const Vec3 off = Flat(blades.front()->Object().Position() - trap->Position());
            const float angle = glm::degrees(std::atan2(off.z, off.x));
            if (known.angle && inNow > known.lookedAt)
                known.spin = std::remainder(angle - *known.angle, 360.0f) / (inNow - known.lookedAt);
            known.angle = angle;
            known.lookedAt = inNow;
        } else if (const auto* mace = dynamic_cast<const ATrapActorMace*>(trap)) {
            const SceneObject* weight = mace->Object().Find("Mace");
            const float height = weight ? weight->LocalPosition().y : 0;
            // Seen on its way down: the blow has landed, and it will be a while before the next.
            constexpr float Falling = 0.2f;
            if (height < known.height - Falling && inNow > known.fellAt + 1) known.fellAt = inNow;
            known.height = height;
        }
    }
    std::erase_if(seenTraps, [&](const auto& inEntry) { return !standing.contains(inEntry.first); });
}

bool FightBot::IsInTrapReach(const ATrapActor& inTrap, const SeenTrap& inSeen, const Vec3& inPoint, float inLater,
                             float inNow) const {
    const Collider* body = hero->Object().Get<Collider>();
    const float heroWidth = (body ? body->WorldBounds().Size().x / 2 : 0) + TrapMargin;
    const Vec3 off = Flat(inPoint - inTrap.Position());
    if (dynamic_cast<const ATrapActorAxe*>(&inTrap)) {
        // The blades go round the post: where each will be, at the spin it was seen to have; before that, anywhere
        // on their round.
        for (const BoxCollider* blade : inTrap.Object().GetAllInChildren<BoxCollider>()) {
            const float bladeReach = std::hypot(blade->size.x, blade->size.z) / 2 + heroWidth;
            const Vec3 bladeOff = Flat(blade->Object().Position() - inTrap.Position());
            if (!inSeen.spin) {
                if (std::abs(glm::length(off) - glm::length(bladeOff)) < bladeReach) return true;
                continue;
            }
            if (glm::length(off - Turned(bladeOff, *inSeen.spin * inLater)) < bladeReach) return true;
        }
        return false;
    }
    // A plate: a weight hits the whole of its plate as it comes down, spikes the whole of theirs.
    const Vec3 local = glm::inverse(inTrap.Object().Rotation()) * off;
    const float half = PlateHalfWidth + heroWidth;
    if (std::abs(local.x) > half || std::abs(local.z) > half) return false;
    return !dynamic_cast<const ATrapActorMace*>(&inTrap) || inNow + inLater > inSeen.fellAt + UnderWeightFor;
}

Vec3 FightBot::AroundTraps(const Vec3& inHeading, float inNow) {
    const Vec3 at = hero->Position();
    std::vector<std::pair<const ATrapActor*, const SeenTrap*>> near;
    for (const auto& [trap, seen] : seenTraps)
        if (seen.at <= inNow && glm::length(Flat(trap->Position() - at)) < TrapSight) near.emplace_back(trap, &seen);
    if (near.empty() || inHeading == Vec3{0} || inNow < trapsBravedUntil) {
        heldBackSince.reset();
        return inHeading;
    }

    // The seconds that a way would keep the hero within a trap's reach, the nearest of them weighing most.
    const float speed = hero->unitStat.MoveSpeed();
    const auto exposure = [&](const std::optional<float>& inTurn) {
        const Vec3 dir = inTurn ? Turned(inHeading, *inTurn) : Vec3{0};
        const float room = inTurn ? RoomToward(at, dir, speed * TrapLookAhead) : 0;
        float sum = 0;
        for (float later = 0; later <= TrapLookAhead; later += TrapLookStep) {
            const Vec3 point = at + dir * std::min(speed * later, room);
            for (const auto& [trap, seen] : near)
                if (IsInTrapReach(*trap, *seen, point, later, inNow)) {
                    sum += TrapLookStep * (2 - later / TrapLookAhead);
                    break;
                }
        }
        return sum;
    };
    std::optional<float> best;
    float least = std::numeric_limits<float>::max();
    for (const std::optional<float>& turn : TrapTurns) {
        if (const float sum = exposure(turn); sum < least - 0.001f) least = sum, best = turn;
        if (least == 0) break;
    }
    if (best == 0.0f) {
        heldBackSince.reset();
        return inHeading;
    }
    // A person grows tired of waiting on a trap, and goes on.
    if (!heldBackSince) heldBackSince = inNow;
    if (inNow > *heldBackSince + TrapPatience) {
        trapsBravedUntil = inNow + TrapBraving;
        heldBackSince.reset();
        return inHeading;
    }
    return best ? Turned(inHeading, *best) : Vec3{0};
}

const AActorBase* FightBot::ChooseSeenFoe() const {
    const float now = float(Time::Now());
    const AActorBase* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (const auto& [index, monster] : StageBuilder::Instance().activeAnemyActors) {
        if (!monster || monster->IsDie() || !IsOnCamera(monster->Position())) continue;
        const auto seen = seenFoes.find(monster.Get());
        if (seen == seenFoes.end() || seen->second.at > now) continue;
        if (const float away = Distance(hero->Position(), monster->Position()); away < least)
            least = away, nearest = monster.Get();
    }
    if (nearest) return nearest;
    // The boss's arena and the cursed monsters that keep the exit shut are known without a look.
    for (const auto& [index, monster] : StageBuilder::Instance().activeAnemyActors)
        if (!monster->IsDie() &&
            (monster->actorType == GameDefine::EActorType::Boss || monster->actorType == GameDefine::EActorType::Curse))
            return monster.Get();
    return nullptr;
}

bool FightBot::TapShown(std::string_view inName) {
    for (const Button* button : World::FindAll<Button>()) {
        const SceneObject& object = button->Object();
        if (!object.IsShown() || !(object.name == inName || (jumpIcon == &object && inName.empty()))) continue;
        const Widget* widget = object.Get<Widget>();
        const auto point = widget ? TouchRouter::ScreenPointOf(*widget) : std::nullopt;
        const Widget* reached = point ? TouchRouter::WidgetAt(*point) : nullptr;
        for (const SceneObject* up = reached ? &reached->Object() : nullptr; up; up = up->Parent())
            if (up == &object) {
                Hold({});
                Tap(*point);
                return true;
            }
    }
    return false;
}

bool FightBot::RunErrand(float inNow) {
    const auto isMapOpen = [] {
        const SceneObject* inform = World::FindObject("InformMark");
        return inform && inform->IsShown();
    };
    if (errand == Errand::None) {
        // The map's icons show once the cells round them have been seen.
        const bool hasStone = std::ranges::any_of(World::FindAll<InGameMindStone>(),
                                                  [](const InGameMindStone* inStone) { return inStone->isActie; });
        jumpIcon = nullptr;
        for (const Button* button : World::FindAll<Button>()) {
            const SceneObject& icon = button->Object();
            const bool isWanted = (hasStone && icon.name.starts_with("MapStone")) ||
                                  (LocalPlayer::Run().chestKeyCount > 0 && icon.name.starts_with("MapChest"));
            if (isWanted && icon.IsShown() && !jumpedIcons.contains(&icon)) {
                jumpIcon = &icon;
                break;
            }
        }
        if (!jumpIcon) return false;
        errand = Errand::OpenMap;
        errandSince = inNow;
    }
    if (errand == Errand::Stone || errand == Errand::Chest) return WalkToPlace(inNow);

    // The map's steps, one touch at a time, with the stick let go.
    Steer(Vec3{0});
    Hold({});
    if (inNow > errandSince + ErrandGiveUp) {
        errand = isMapOpen() ? Errand::CloseMap : Errand::None;
        if (jumpIcon) jumpedIcons.insert(jumpIcon);
    }
    if (frames % FramesPerTap != 0) return true;
    switch (errand) {
        case Errand::OpenMap:
            if (isMapOpen())
                errand = Errand::TapIcon;
            else
                Hold({"M"});
            break;
        case Errand::TapIcon:
            jumpedIcons.insert(jumpIcon);
            errand = TapShown({}) ? Errand::Confirm : Errand::CloseMap;
            isStoneJump = jumpIcon->name.starts_with("MapStone");
            break;
        case Errand::Confirm:
            jumped = TapShown("OkButton");
            keysAtJump = LocalPlayer::Run().chestKeyCount;
            errand = Errand::CloseMap;
            break;
        case Errand::CloseMap:
            if (isMapOpen()) {
                Hold({"M"});
                break;
            }
            errand = !std::exchange(jumped, false) ? Errand::None : isStoneJump ? Errand::Stone : Errand::Chest;
            errandSince = arrivedSince = inNow;
            break;
        default: errand = Errand::None;
    }
    return true;
}

bool FightBot::WalkToPlace(float inNow) {
    const Vec3 at = hero->Position();
    // A stone or chest opens as the hero comes up to it, a step within the rim of its volume: a stone stands solid in
    // the middle of its volume, so he gets no nearer than beside it.
    constexpr float WithinTheRim = 1;
    std::optional<Vec3> place;
    float onTheSpot = 0;
    const auto consider = [&](const SceneObject& inObject) {
        if (!inObject.IsShown() || (place && Distance(at, inObject.Position()) >= Distance(at, *place))) return;
        place = inObject.Position();
        const SphereCollider* volume = inObject.Get<SphereCollider>();
        onTheSpot = volume ? std::max(volume->radius - WithinTheRim, WithinTheRim) : WithinTheRim;
    };
    if (errand == Errand::Stone) {
        for (const InGameMindStone* stone : World::FindAll<InGameMindStone>())
            if (stone->isActie) consider(stone->Object());
    } else {
        for (const ItemChest* chest : World::FindAll<ItemChest>()) consider(chest->Object());
    }
    const bool isDone = errand == Errand::Chest && LocalPlayer::Run().chestKeyCount < keysAtJump;
    if (!place || isDone || inNow > errandSince + ErrandGiveUp) {
        errand = Errand::None;
        stoneChoice.clear();
        return false;
    }

    if (errand == Errand::Stone && frames % FramesPerTap == 0) {
        if (TapShown("BreakSealButton")) {
            errand = Errand::None;
            return true;
        }
        if (TapShown("OpenStoneButton")) {
            // The panel opens on Battle; one in two picks Guard instead.
            stoneChoice = random->Range(0, 2) == 0 ? "GuardSelectButton" : "";
            return true;
        }
    }
    if (!stoneChoice.empty() && frames % FramesPerTap == FramesPerTap / 2 && TapShown(stoneChoice)) {
        stoneChoice.clear();
        return true;
    }

    // One reached while foes were about is stepped off and on again.
    constexpr float StepOffSeconds = 0.8f, WaitOnTheSpot = 2;
    Hold({});
    if (inNow < stepOffUntil) {
        const Vec3 off = Flat(at - *place);
        Steer(glm::length(off) > 0.1f ? Normalized(off) : Vec3{1, 0, 0});
        return true;
    }
    if (Distance(at, *place) > onTheSpot) {
        arrivedSince = inNow;
    } else if (inNow > arrivedSince + WaitOnTheSpot) {
        stepOffUntil = inNow + StepOffSeconds;
        arrivedSince = inNow + StepOffSeconds;
    }
    Steer(AroundTraps(HeadingToward(*place), inNow));
    return true;
}
