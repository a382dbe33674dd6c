#pragma once

#include "engine/dungeon/GridModel.h"
#include "engine/scene/Component.h"

class Dungeon;
class DungeonTheme;
class NavSurface;

/// Hears of each build of the dungeon on the same object.
class DungeonListener : public Component {
public:
    virtual void OnPostDungeonBuild(Dungeon& inDungeon, const GridModel* inModel) = 0;

    COMPONENT(DungeonListener, Component)
};

/// Lays out a grid dungeon and builds it below its object: the theme's meshes merged by area, whatever else its pieces
/// carry (lights, emitters, colliders), floor and wall colliders, and the navigation mesh.
class Dungeon final : public Component {
public:
    /// Tells the listeners before it returns.
    void Build();
    const GridModel& Model() const { return model; }

    DungeonConfig config;

private:
    Ref<DungeonTheme> theme;
    Ref<NavSurface> surface;
    Layer floorLayer;
    Layer wallLayer;
    GridModel model;

    COMPONENT(Dungeon, Component, theme, surface, floorLayer, wallLayer)
};
