#pragma once

#include "actors/cast/ADialogActor.h"

class AHeroActor;
class Camera;

/// The guide who floats after the hero and explains each lobby screen once.
class AGoddessActor final : public ADialogActor {
public:
    void DialogActorInit() override;
    void ShowHelpPage(GameDefine::HelpPage inHelpType);
    void OnFrame() override;

    Ref<AHeroActor> target;
    Ref<SceneObject> targetTr;  // the point she flies to
    Ref<Camera> worldCamera;
    /// In the lobby, where she hovers beside his head and he runs back under her, her body rises over his head; in a
    /// stage it hangs below him in the picture instead.
    bool isRisingOverHead = false;

private:
    bool IsFarFromTarget() const;
    void KeepBodyInsideWalls();
    void RiseClearOfHeroHead();
    /// Her body, which hangs below and behind the point she flies to, and where it hangs as her template has it.
    Ref<SceneObject> floatTr;
    Vec3 floatRest{0};
    float asideShare = 0;      // of the way her body has moved aside
    Vec3 wallPush{0};          // how far a wall has pushed her body out of it
    float rise = 0;            // how far her body has risen over the hero's head as he passes under her
    bool isFollowing = false;  // flying after him, too far from him

    Routine Cor_TraceTarget();
    Routine Cor_RotationTargetDir();
    Routine Cor_CheckMove();

    COMPONENT(AGoddessActor, ADialogActor)
};
