#pragma once

#include "stages/objects/StageTrigger.h"

/// A stone that opens a panel when the hero comes up to it in peace, and breaks once it has been used.
class StageStone : public StageTrigger {
public:
    void OnFirstFrame() override;
    virtual void BreakStone();

    bool isActie = true;  // not broken yet
    Ref<SceneObject> stoneObject;

private:
    void OnEnter(Collider& inOther) final;
    virtual void OpenPanel() = 0;

    COMPONENT(StageStone, StageTrigger, stoneObject)
};
