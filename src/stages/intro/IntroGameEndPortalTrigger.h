#pragma once

#include "stages/objects/StageTrigger.h"

class IntroGameManager;

/// The way out of the intro's fight.
class IntroGameEndPortalTrigger final : public StageTrigger {
    void OnEnter(Collider& inOther) override;

    Ref<IntroGameManager> introManager;

    COMPONENT(IntroGameEndPortalTrigger, StageTrigger, introManager)
};
