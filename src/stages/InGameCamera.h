#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentKind.h"

/// The camera of a stage: a root that travels, the camera under it and a node between them that shakes.
/// One mode runs at a time; a change of mode also ends a running zoom or shake.
class InGameCamera final : public Component {
public:
    void SetBaiscCamera(SceneObject& inHero, bool isImmediate);
    void SetBossCamera(SceneObject& inHero, SceneObject& inBoss);
    void SetBossShowCamera();
    /// Leaves the camera under the hero until the scene ends.
    void SetWinCamera();

    /// The value is how far the camera moves in from its basic pose.
    void ChangeZoom(float inValue, float inSpeed);
    void ShakeCamera(float inAmount, float inDuration);

    float zoom = 0;
    Ref<SceneObject> cameraTr;

private:
    static constexpr float limitBossMinusPosY = -0.05f;  // drop of the aim per unit between hero and boss

    void StopMode();
    /// What stands between the lens and the hero is drawn faint while on.
    void KeepHeroInSight(bool inIsOn);
    Vec3 AheadOfHero(float inSteps) const;
    /// How far out the fight's view stands this frame for the whole boss to stand in the picture: 1 at its pose, and
    /// one more for each boom's length it eases out.
    float BossEaseBack() const;
    Vec3 EaseOutWay() const;  // a boom's length of the way out, in the root's frame
    void DampRootToward(const Vec3& inPoint);

    Routine Cor_TraceTarget();
    Routine Cor_ChangeBasicCamera();
    Routine Cor_TraceBossTarget();
    Routine Cor_ChangeBossCamera();
    Routine Cor_BossShowCamera();
    Routine Cor_WinCamera();
    Routine Cor_Zoom(float inValue, float inSpeed);
    Routine Cor_Shake(float inAmount, float inDuration);

    float traceSpeed = 0.25f;  // smoothing time of the root
    float forwardValue = 1;
    float basicRotationSpeed = 0.02f;  // share of the turn made each frame
    float bossRotationSpeed = 0.05f;
    float bossHeadRoom = 0.95f;    // the highest the top of the boss stands in the picture, of its height
    float bossMostEaseBack = 2;    // as BossEaseBack counts
    float bossEaseInSpeed = 0.5f;  // share of the boom's length a second, back in once he is down
    Vec3 bossEaseBackWay{0};       // the way it eases out, in the root's frame; along the boom where none is given

    Ref<SceneObject> cameraRootTr;
    Ref<SceneObject> shakeTr;
    Ref<SceneObject> basicCameraPos;     // a local pose
    Ref<SceneObject> bossCameraPos;      // a local position
    Ref<SceneObject> bossShowCameraPos;  // a world pose

    Ref<SceneObject> traceTarget;
    Ref<SceneObject> bossTarget;
    Vec3 velocity_2{0};
    Vec3 bossBoom{0};  // the boom of the fight's view, as it blends into its pose
    float easeBack = 1;

    COMPONENT(InGameCamera, Component, traceSpeed, forwardValue, basicRotationSpeed, bossRotationSpeed, bossHeadRoom,
              bossMostEaseBack, bossEaseInSpeed, bossEaseBackWay, cameraRootTr, cameraTr, shakeTr, basicCameraPos,
              bossCameraPos, bossShowCameraPos)
};
