#pragma once

#include <functional>

#include "actors/AMoveActor.h"
#include "engine/animation/AnimationClip.h"

class AnimEventController;

/// An actor that plays clips.
class AAnimActor : public AMoveActor {
public:
    void Init_UnitSetting(std::shared_ptr<UnitData> inUnitData) override;

    AnimEventController* animController() const { return animEventContoller; }
    void PlayAnim(const std::string& inAnimName, WrapMode inWrapMode, float inAnimSpeed = 1, bool isCrossFade = false);
    bool IsPlayAnim() const;
    float GetCurrentAnimLength() const;
    /// Called once, when the clip that is playing then has run for its length.
    void SetAnimEndEvent(std::function<void()> inDel);
    /// The speed at which a run clip keeps its feet on the ground.
    float MoveAnimSpeed() const;
    /// Takes the idle and run clips of that unit.
    void SetMotionAnim(int inUnitID);

    Ref<AnimEventController> animEventContoller;

protected:
    void BindAnimController();

    COMPONENT(AAnimActor, AMoveActor)
};
