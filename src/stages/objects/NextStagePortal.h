#pragma once

#include "stages/objects/StageTrigger.h"

/// A stage's exit. It is shut for as long as a cursed monster lives.
class NextStagePortal final : public StageTrigger {
    void OnEnter(Collider& inOther) override;

    COMPONENT(NextStagePortal, StageTrigger)
};
