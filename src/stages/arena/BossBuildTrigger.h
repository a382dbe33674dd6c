#pragma once

#include "stages/objects/StageTrigger.h"

/// The threshold of a boss's room.
class BossBuildTrigger final : public StageTrigger {
    void OnEnter(Collider& inOther) override;

    COMPONENT(BossBuildTrigger, StageTrigger)
};
