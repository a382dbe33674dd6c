#pragma once

#include "engine/scene/Component.h"

class UActorColor;

/// The flinch of a body that is hit: it flashes, swells and is pushed back for a moment.
class UActorRecoil final : public Component {
public:
    void SetRecoil(SceneObject& inRecoilTr, UActorColor& inActorColor);
    void PlayActorRecoil();
    /// Back to the rest pose, at once.
    void IntactlyRecoil();
    /// Holds the pose; the killing blow's flash still ends when a flash would.
    void ActorDie();
    bool IsPlayingRecoil() const { return isPlayingRecoil; }

private:
    Routine Cor_Recoil();
    Routine Cor_EndFlash();
    void TweenBody(const Vec3& inPosition, const Vec3& inScale, float inSeconds);

    Vec3 originalLocalPosition{0};
    Vec3 originalLocalScale{1};
    Ref<SceneObject> recoilTransform;
    bool isPlayingRecoil = false;
    float recoilDist = 0.4f;
    float recoilScale = 1.15f;
    float recoilTime = 0.15f;

    // Derived from the three above
    float actionRecoilTime = 0;
    float waitTime = 0;
    float returnRecoilTime = 0;
    Vec3 recoilScaleVector{1};
    Vec3 recoilDistVector{0};

    UActorColor* actorColor = nullptr;  // of the actor on the same object

    COMPONENT(UActorRecoil, Component, recoilDist, recoilScale, recoilTime)
};
