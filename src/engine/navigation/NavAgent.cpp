/*
 * Walks agents over the navigation mesh: the route holds the position, and the object is set to
 * follow it. Calls from outside first ask CurrentRoute, which places the route anew if the object
 * was moved or the mesh replaced, and gives null when there is nothing to walk on. StepAll runs in
 * a fixed order: agents without avoidance walk at once, the others are gathered, steered round
 * each other and walked, and only then are overlaps pushed apart, with the solid ones who walked
 * alone added as obstacles.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavRoute.h"
#include "engine/scene/LiveList.h"

namespace {

constexpr float ArrivalDistance = 0.05f;
constexpr float MaxPushSpeed = 30;  // agents that appear inside each other part over a few frames
constexpr int SteeringCorners = 3;
constexpr float HeldShare = 0.5f;  // of a move that a wall must take for the agent to look round it

LiveList<NavAgent>& LiveAgents() {
    static LiveList<NavAgent> agents;
    return agents;
}

float LengthOfWay(Vec3 inFrom, const std::vector<Vec3>& inCorners) {
    float length = 0;
    // Each corner is measured from the one before it: 3 along x and then 4 along z gives 7.
    // Without corners the length is 0.
    for (const Vec3& corner : inCorners) length += Distance(std::exchange(inFrom, corner), corner);
    return length;
}

}  // namespace

REGISTER_COMPONENT(NavAgent)

NavAgent::NavAgent() : route(std::make_unique<NavRoute>()) {}

NavAgent::~NavAgent() = default;

void NavAgent::OnEnable() {
    LiveAgents().Add(*this);
    CurrentRoute();
}

void NavAgent::OnDisable() {
    route->Leave();
    // Otherwise the agent would set off at its old speed when enabled again.
    velocity = Vec3{0};
}

bool NavAgent::IsOnMesh() const {
    return CurrentRoute() != nullptr;
}

void NavAgent::SetDestination(const Vec3& inPoint) {
    if (CurrentRoute()) route->SetDestination(inPoint);
}

float NavAgent::RemainingDistance() const {
    return CurrentRoute() ? LengthOfWay(route->Position(), route->Corners()) : 0;
}

void NavAgent::Move(const Vec3& inOffset) {
    if (!CurrentRoute()) return;
    route->Move(inOffset);
    ApplyPosition();
}

void NavAgent::MovePast(const Vec3& inOffset, const NavAgent& inBody) {
    if (!CurrentRoute()) return;
    if (&inBody == this || !inBody.CurrentRoute()) return Move(inOffset);
    Move(Crowd::RoundBody(route->Position(), inOffset, inBody.route->Position(), Girth() + inBody.Girth()));
}

void NavAgent::MoveRoundCorners(const Vec3& inOffset) {
    if (!CurrentRoute()) return;
    const Vec3 from = route->Position();
    const Vec3 way = Normalized(Flat(inOffset));
    const float length = glm::length(Flat(inOffset));
    route->Move(inOffset);
    // Of a move of 1, less than 0.5 must have been gained in the wanted direction before a way
    // round is looked for; an ordinary slide along a slanting wall is left as it is.
    if (glm::dot(route->Position() - from, way) < length * HeldShare) {
        const float width = 2 * Girth();
        if (const auto round = route->WayRound(way, width))
            route->Move(Normalized(*round) * std::min(length, glm::length(*round)));
    }
    ApplyPosition();
}

void NavAgent::StepAll() {
    const float seconds = Time::Delta();
    // WantedVelocity divides by the time passed, so a step of no length must not get that far.
    if (seconds <= 0) return;

    // crowded[i] is the agent behind crowd[i]; the two lists must grow together.
    std::vector<NavAgent*> crowded, headlong;
    std::vector<Crowd::Member> crowd;
    const auto memberOf = [](const NavAgent& inAgent, const Vec3& inWanted) {
        const Vec3 position = inAgent.route->Position();
        Crowd::Member member{position, inAgent.Girth(), inAgent.avoidancePriority, inWanted,
                             Distance(position, inAgent.route->End())};
        member.isSolid = inAgent.isSolid;
        return member;
    };
    LiveAgents().ForEach([&](NavAgent& inAgent) {
        if (!inAgent.CurrentRoute()) return;
        const Vec3 wanted = inAgent.WantedVelocity(seconds);
        if (inAgent.avoidance == Avoidance::None) {
            inAgent.Walk(wanted, seconds);
            if (inAgent.isSolid) headlong.push_back(&inAgent);
            inAgent.wasHeadlong = true;
            return;
        }
        crowded.push_back(&inAgent);
        crowd.push_back(memberOf(inAgent, wanted));
    });

    Crowd::SteerAround(crowd);
    for (size_t i = 0; i < crowd.size(); ++i) {
        crowded[i]->Walk(crowd[i].wanted, seconds);
        // Separate has to measure overlaps from where the walk really ended, which a wall may have
        // cut short.
        crowd[i].position = crowded[i]->route->Position();
    }
    // A solid one who goes his own way still has a body, out of which those who give way to him keep.
    for (NavAgent* agent : headlong) {
        // Added only after SteerAround, so nobody swerves for these; they count in Separate alone.
        crowded.push_back(agent);
        crowd.push_back(memberOf(*agent, Vec3{0}));
        crowd.back().isHeadlong = true;
    }
    Crowd::Separate(crowd);
    for (size_t i = 0; i < crowd.size(); ++i) {
        NavAgent& agent = *crowded[i];
        if (crowd[i].isHeadlong) continue;
        // One who has just gone his own way through a solid one comes out of him at once, not over some frames.
        const Vec3 atOnce = std::exchange(agent.wasHeadlong, false) ? crowd[i].pushOutOfSolid : Vec3{0};
        // pushOutOfSolid is already part of push, so it is taken off here rather than applied
        // twice. With a push of 3, of which 1 is out of a solid one, a step of 1/60 s moves 1 +
        // min(2, 30 / 60) = 1.5.
        const Vec3 rest = crowd[i].push - atOnce;
        if (atOnce == Vec3{0} && rest == Vec3{0}) continue;
        agent.Move(atOnce + MoveTowards(Vec3{0}, rest, MaxPushSpeed * seconds));
    }
}

NavRoute* NavAgent::CurrentRoute() const {
    if (!IsLive()) return nullptr;
    // ApplyPosition notes where it left the object, so any other position means that something
    // else has moved it.
    if (route->Mesh() != NavMesh::Current() || Object().Position() != placedAt) {
        placedAt = Object().Position();
        route->Place(NavMesh::Current(), placedAt);
        if (route->IsPlaced()) ApplyPosition();
    }
    // The mesh already keeps agentRadius away from walls, so only the excess is asked for: a girth
    // of 1.5 on a mesh baked for 1 needs 0.5 more. Worked out on each call, as scale and radius
    // may change.
    if (route->IsPlaced()) route->clearance = std::max(0.0f, std::max(Girth(), wallReach) - route->Mesh()->agentRadius);
    return route->IsPlaced() ? route.get() : nullptr;
}

Vec3 NavAgent::WantedVelocity(float inSeconds) const {
    if (isStopped || !route->HasDestination()) return Vec3{0};

    const Vec3 position = route->Position();
    const std::vector<Vec3> corners = route->Corners(SteeringCorners);
    const float distance = LengthOfWay(position, corners);
    // A full list of corners may go on beyond the last one, so the agent does not brake for it.
    const bool isEndInSight = corners.size() < SteeringCorners;
    // With no corners at all the distance is 0, so this returns before corners[0] is read.
    if (isEndInSight && distance <= ArrivalDistance) {
        route->DropDestination();
        return Vec3{0};
    }
    if (corners.size() > 1) route->CutCornerToward(corners[1]);

    // The root brakes in good time, and the second limit keeps a long step from overshooting: with
    // 0.2 left and an acceleration of 80 the root allows 4, which in 0.1 s would cover 0.4, so 2
    // is used.
    const float brakingSpeed = std::min(std::sqrt(acceleration * distance), distance / inSeconds);
    return Normalized(Flat(corners[0] - position)) * (isEndInSight ? std::min(speed, brakingSpeed) : speed);
}

void NavAgent::Walk(const Vec3& inWanted, float inSeconds) {
    // Speeding up and changing direction take time, but a wanted velocity of zero stops the agent
    // at once.
    velocity = inWanted == Vec3{0} ? inWanted : MoveTowards(velocity, inWanted, acceleration * inSeconds);
    if (velocity == Vec3{0}) return;
    route->Move(velocity * inSeconds);
    ApplyPosition();

    // The share of the turn made in this step: at 720 a second, 1/60 s allows 12, which is 12 / 90
    // of a quarter turn. No turn needed would mean dividing by zero.
    const float turnNeeded = Angle(Flat(Object().Forward()), velocity);
    if (turnNeeded > 0)
        Object().SetRotation(Slerp(Object().Rotation(), LookRotation(velocity), angularSpeed * inSeconds / turnNeeded));
}

float NavAgent::Girth() const {
    // A mirrored object has a negative scale, but its girth must stay positive.
    return radius * std::abs(Object().WorldScale().x);
}

void NavAgent::ApplyPosition() const {
    Object().SetPosition(route->Position());
    // Read back from the object instead of copied from the route, so that any rounding in its
    // transform is not taken for a move by hand.
    placedAt = Object().Position();
}
