#pragma once

/// The frame loop's two halves. The caller decides how often each runs.
namespace Engine {

/// Advances everything by one frame, in this order: input; fixed steps and trigger contacts; first-frame calls;
/// OnFrame; routines and delayed calls; state machines, clips and their events; OnAfterAnimation; agents, tweens and
/// particles; drawing, if asked for; end-of-frame routines; destruction; a pending scene load.
void Step(bool inDraw = false);

/// Empties the world and puts time and input back at rest.
void Reset();

}  // namespace Engine
