#pragma once

#include "stages/objects/StageStone.h"

/// The stone of the start room, which grants the gold and experience bonus.
class InGameBuffStone final : public StageStone {
public:
    void BreakStone() override;

private:
    void OpenPanel() override;
    void OnExit(Collider& inOther) override;

    COMPONENT(InGameBuffStone, StageStone)
};
