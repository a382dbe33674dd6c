#pragma once

#include <span>

#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

class Grid;

/// What both intros do alike: the old computer's boot screen and the room camera's glides.
namespace IntroSteps {

/// One boot line after another, the done mark after the fourth; then the mark shrinks away.
Routine Cor_BootLines(std::span<const Ref<SceneObject>> inLines, Ref<SceneObject> inDoneMark, Ref<Grid> inGrid);
/// Moves and turns the camera to the marker's pose, easing out.
void GlideTo(SceneObject& ioCamera, const SceneObject& inMarker, float inSeconds);
/// Fades in the interface's own time, which stops with the game's.
void FadeTo(SceneObject& ioObject, float inAlpha, float inSeconds);

}  // namespace IntroSteps
