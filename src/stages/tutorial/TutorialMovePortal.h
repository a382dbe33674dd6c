#pragma once

#include "stages/objects/StageTrigger.h"

/// Sends the hero to its point, facing the way the point faces, and leads the tutorial on. It never closes.
class TutorialMovePortal final : public StageTrigger {
public:
    Ref<SceneObject> movePos;

private:
    void OnEnter(Collider& inOther) override;

    COMPONENT(TutorialMovePortal, StageTrigger, movePos)
};
