#pragma once

#include "engine/scene/Component.h"

class NavRoute;

/// Keeps its object on the navigation mesh while live, walks it to a destination, turning it the way it goes, and keeps
/// it out of other agents. Enabling it, or moving the object by hand, puts it on the nearest walkable point.
class NavAgent final : public Component {
public:
    enum class Avoidance { None = 0, High = 4 };
    BOOST_DESCRIBE_NESTED_ENUM(Avoidance, None, High)

    static void StepAll();

    NavAgent();
    ~NavAgent() override;
    void OnEnable() override;
    void OnDisable() override;

    // All of these are harmless on an agent that is disabled or off the mesh.
    bool IsOnMesh() const;
    void SetDestination(const Vec3& inPoint);
    /// Along the path; 0 without one. Right at once after SetDestination.
    float RemainingDistance() const;
    /// Moves at once, sliding along walls.
    void Move(const Vec3& inOffset);
    /// As Move, but goes round the body of inBody, where that is on the mesh, rather than into it.
    void MovePast(const Vec3& inOffset, const NavAgent& inBody);
    /// As Move, but a move held square against a wall that ends within the agent's width to one side goes along it
    /// round that end, as a person steps round a corner, rather than standing against it; so does one held against the
    /// corner of a thing set aslant, which it glides off and along the thing's side.
    void MoveRoundCorners(const Vec3& inOffset);

    bool isStopped = false;
    float speed = 5;
    float acceleration = 80;
    float angularSpeed = 720;
    float radius = 1;                       // scales with the object
    int avoidancePriority = 50;             // the higher number gives way
    Avoidance avoidance = Avoidance::High;  // None steers round nobody and passes through others
    /// Its body holds with its avoidance off: those who give way to it keep out of it, one who went through it comes
    /// out of it at once, and its moves past another's body go round it.
    bool isSolid = false;
    /// How far its middle keeps from the walls, at the world's size, when that is more than its girth: a body whose
    /// figure reaches out beyond it, as a broad beast's does, stays whole on the near side of a wall.
    float wallReach = 0;

private:
    /// The route, brought up to date with the object and the scene's mesh; null while disabled or off the mesh.
    NavRoute* CurrentRoute() const;
    /// Where the agent is heading at its speed, or less in order to stop on the destination.
    Vec3 WantedVelocity(float inSeconds) const;
    void Walk(const Vec3& inWanted, float inSeconds);
    void ApplyPosition() const;
    /// The radius at the object's size.
    float Girth() const;

    std::unique_ptr<NavRoute> route;
    mutable Vec3 placedAt{0};  // where the agent last left its object
    Vec3 velocity{0};
    bool wasHeadlong = false;  // its avoidance was off at a step since it was last in the crowd

    COMPONENT(NavAgent, Component, speed, acceleration, angularSpeed, radius, avoidancePriority, avoidance)
};
