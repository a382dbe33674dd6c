#pragma once

#include "stages/objects/StageTrigger.h"

class IntroGameManager;

/// Lets the next wave of the intro's fight loose, once.
class IntroGameWallTrigger final : public StageTrigger {
    void OnEnter(Collider& inOther) override;

    Ref<IntroGameManager> introManager;

    COMPONENT(IntroGameWallTrigger, StageTrigger, introManager)
};
