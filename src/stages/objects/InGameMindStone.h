#pragma once

#include "stages/objects/StageStone.h"

/// A seal stone. Breaking it frees the stage's cursed monsters.
class InGameMindStone final : public StageStone {
public:
    void BreakStone() override;

private:
    void OpenPanel() override;
    void OnExit(Collider& inOther) override;

    COMPONENT(InGameMindStone, StageStone)
};
