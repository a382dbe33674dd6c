#pragma once

#include <functional>
#include <span>

#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

class ADialogActor;
class Camera;
class Grid;

/// What both intros do alike: the old computer's boot screen and the room camera's glides.
namespace IntroSteps {

inline constexpr int RoomActorUnit = 1;  // the kid at the computer

/// One conversation of the intro; the player may skip it.
void PlayGroup(int inGroupID, std::function<void()> inEndCall);

/// One boot line after another, the done mark after the fourth; then the mark shrinks away.
Routine Cor_BootLines(std::span<const Ref<SceneObject>> inLines, Ref<SceneObject> inDoneMark, Ref<Grid> inGrid);
/// The kid cheers at the finished boot and starts talking, under the cover, while the boot lines fade.
void StartFirstTalk(ADialogActor& ioKid, SceneObject& ioCover, Grid& ioBootLines, std::function<void()> inEndCall);
/// The kid settles at the desk while the camera comes in close.
Routine Cor_SitDown(Ref<ADialogActor> inKid, Ref<SceneObject> inCamera, Ref<SceneObject> inCloseMarker);
/// Moves and turns the camera to the marker's pose, easing out.
void GlideTo(SceneObject& ioCamera, const SceneObject& inMarker, float inSeconds);
/// Fades in the interface's own time, which stops with the game's.
void FadeTo(SceneObject& ioObject, float inAlpha, float inSeconds);
/// The kid is whirled into the monitor, crying out; ends when his clip has.
Routine Cor_PulledIn(Ref<Camera> inCamera, Ref<ADialogActor> inKid);

}  // namespace IntroSteps
