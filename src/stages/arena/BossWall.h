#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentKind.h"

/// The gate that shuts the hero in with a boss.
class BossWall final : public Component {
public:
    void OpenBossWall(bool isOpen);

private:
    Vec3 closePos{0};
    Vec3 openPos{0};

    COMPONENT(BossWall, Component, closePos, openPos)
};
