/*
 * Plays a hit reaction as a timed routine over a stored rest pose and a tint flag. SetRecoil must
 * come first, since it supplies the transform and the colour object that the other calls use. A
 * new hit resets everything before it starts, so two flinches don't overlap.
 */
#include "actors/body/UActorRecoil.h"

#include "actors/body/UActorColor.h"
#include "engine/widgets/Tween.h"

REGISTER_COMPONENT(UActorRecoil)

void UActorRecoil::SetRecoil(SceneObject& inRecoilTr, UActorColor& inActorColor) {
    // With recoilTime 0.15, that is 0.03 s out, 0.03 s held and 0.09 s back, 0.15 s in all.
    actionRecoilTime = waitTime = 0.2f * recoilTime;
    returnRecoilTime = 0.6f * recoilTime;
    recoilScaleVector = Vec3{recoilScale};
    recoilDistVector = {0, 0, -recoilDist};
    actorColor = &inActorColor;

    // A body that died in mid-flinch is not at rest.
    if (!isPlayingRecoil || recoilTransform != &inRecoilTr) {
        originalLocalPosition = inRecoilTr.LocalPosition();
        originalLocalScale = inRecoilTr.LocalScale();
    }
    recoilTransform = &inRecoilTr;
    IntactlyRecoil();
}

void UActorRecoil::PlayActorRecoil() {
    IntactlyRecoil();
    isPlayingRecoil = true;
    actorColor->StartActorColor(UActorColor::ColorType::Hit);
    StartRoutine(&UActorRecoil::Cor_Recoil);
}

void UActorRecoil::IntactlyRecoil() {
    isPlayingRecoil = false;
    TweenBody(originalLocalPosition, originalLocalScale, 0);
    actorColor->EndActorColor(UActorColor::ColorType::Hit);
    StopAllRoutines();
}

// isPlayingRecoil stays true here, which tells a later SetRecoil on the same transform to keep the
// stored rest pose.
void UActorRecoil::ActorDie() {
    StopAllRoutines();
    // A body left white would glare through the whole fall.
    if (isPlayingRecoil) StartRoutine(&UActorRecoil::Cor_EndFlash);
}

Routine UActorRecoil::Cor_EndFlash() {
    // Counted afresh from the death, not from the hit.
    co_await Seconds(actionRecoilTime + waitTime);
    actorColor->EndActorColor(UActorColor::ColorType::Hit);
}

Routine UActorRecoil::Cor_Recoil() {
    TweenBody(recoilDistVector, recoilScaleVector, actionRecoilTime);
    co_await Seconds(actionRecoilTime + waitTime);

    TweenBody(Vec3{0}, Vec3{1}, returnRecoilTime);
    co_await Seconds(returnRecoilTime);
    // Comes last, since it also stops this routine.
    IntactlyRecoil();
}

void UActorRecoil::TweenBody(const Vec3& inPosition, const Vec3& inScale, float inSeconds) {
    Tween::Scale(*recoilTransform, inScale, inSeconds);
    Tween::Position(*recoilTransform, inPosition, inSeconds);
}
