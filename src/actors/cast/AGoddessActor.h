#pragma once

#include "actors/cast/ADialogActor.h"

class AHeroActor;
class Camera;

/// The guide who floats after the hero and explains each lobby screen once.
class AGoddessActor final : public ADialogActor {
public:
    void DialogActorInit() override;
    void ShowHelpPage(GameDefine::HelpPage inHelpType);

    Ref<AHeroActor> target;
    Ref<SceneObject> targetTr;  // the point she flies to
    Ref<Camera> worldCamera;

private:
    bool IsFarFromTarget() const;
    Routine Cor_TraceTarget();
    Routine Cor_RotationTargetDir();
    Routine Cor_CheckMove();

    COMPONENT(AGoddessActor, ADialogActor)
};
