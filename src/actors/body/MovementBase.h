#pragma once

#include "data/GameDefine.h"
#include "engine/scene/Component.h"

class AMoveActor;
class AUnitActor;
class NavAgent;

/// Turns move orders into calls on the navigation agent, and keeps its speed and right of way up to date.
class MovementBase final : public Component {
public:
    /// Leaves the agent switched off.
    void InitMovement(AMoveActor& inActor);
    NavAgent* MoveAgent() const { return moveAgent; }
    void UpdateMoveSpeed();
    void StartSkillNavPriority();
    void EndSkillNavPriority();

    void MoveDirection(const Vec3& inMoveDir);
    void MoveDestination(const Vec3& inPos);
    void MoveRootMotion(const Vec3& moveDelta);
    void SetStopEgent(bool isStop);
    bool IsDestination() const;

private:
    /// How far the body's figure at rest reaches out from its middle along the ground, whichever way it turns; what it
    /// holds is left out.
    float BodyReach() const;
    void SetPriority(GameDefine::NavPriority inBoss, GameDefine::NavPriority inHero, GameDefine::NavPriority inOther);

    Ref<AUnitActor> actor;
    Ref<NavAgent> moveAgent;
    float moveSpeed = 0;  // buffs included

    COMPONENT(MovementBase, Component)
};
