#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentKind.h"

/// A spot where a scripted stage puts one monster, facing the way the spot faces.
class TutoMonsterBuilder final : public Component {
public:
    void CreateMonster();

    int monsterID = 0;  // a unit row

    COMPONENT(TutoMonsterBuilder, Component, monsterID)
};
