#pragma once

#include "actors/AActorBase.h"
#include "engine/navigation/NavAgent.h"

class MovementBase;
class RootMotionComponent;

/// An actor that walks the navigation mesh and is carried by its clips.
class AMoveActor : public AActorBase {
public:
    void Init() override;
    void After_UnitSetting() override;
    void DieActor() override;

    virtual float MoveSpeed() const { return GameDefine::MoveDefaultSpeed; }
    MovementBase* MyMovement() const { return myMovement; }

    /// One frame's walk.
    void MoveDirection(const Vec3& inMoveDir);
    void MoveToPosition(const Vec3& inPos);
    void MoveRootMotion(const Vec3& inMovePos);
    /// A teleport, to the nearest walkable point.
    void MoveEnforcePos(const Vec3& inPos);
    bool IsDestination() const;

    // Both are harmless on an actor that only talks.
    void SetRootMotion(bool isActive);
    void SetObstacleType(NavAgent::Avoidance inType);

    Ref<MovementBase> myMovement;
    Ref<RootMotionComponent> rootMotionComponent;

    COMPONENT(AMoveActor, AActorBase)
};
