#pragma once

#include "engine/scene/Component.h"

/// The scene's navigation mesh, made from the solid colliders below this object. A scene has one.
class NavSurface final : public Component {
public:
    void OnCreate() override;
    void OnDestroy() override;

    void Build();

    // These ask the scene's surface; without one they give nothing.
    /// The nearest walkable point within reach.
    static std::optional<Vec3> Nearest(const Vec3& inPoint, float inReach = 30);
    /// How far a straight walk from the walkable point nearest to inFrom gets: a place that is surely reachable.
    static std::optional<Vec3> WalkToward(const Vec3& inFrom, const Vec3& inTo);
    /// The corners of the shortest way, from start to end or to as near as it gets.
    static std::vector<Vec3> FindPath(const Vec3& inFrom, const Vec3& inTo);

private:
    LayerMask floors;  // walked on
    LayerMask walls;   // walked round
    float agentRadius = 1;
    bool buildOnCreate = true;

    COMPONENT(NavSurface, Component, floors, walls, agentRadius, buildOnCreate)
};
