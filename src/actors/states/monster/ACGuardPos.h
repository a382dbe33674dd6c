#pragma once

#include "actors/states/ACStateBase.h"

/// Sometimes runs to a point beside the enemy. A wall may be in the way, so the graph sets a time limit.
class ACGuardPos final : public ACStateBase {
    void Enter() override;
    void Update() override;

    Vec3 movePos{0};
    float gaurdRate = 0.5f;  // the chance of moving at all

    COMPONENT(ACGuardPos, ACStateBase, gaurdRate)
};
