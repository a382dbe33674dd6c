/*
 * Steps through frames at a fixed interval, either inside a Volume or by switching child objects
 * on and off. OnCreate picks the source and counts its frames once; OnFrame then gathers time,
 * advances the index and shows the result.
 */
#include "voxel/addons/BasicAnimator.h"

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "voxel/volume/Volume.h"

namespace Tesselo {

REGISTER_COMPONENT(BasicAnimator)

void BasicAnimator::OnCreate() {
    voxelObject = Object().Get<Volume>();
    NumFrames = voxelObject ? voxelObject->NumFrames() : static_cast<int>(BakedFrames().size());
    isBakedVolume = !voxelObject && NumFrames > 0;
    Reset();
    // Has to follow Reset, which clears IsPlaying.
    IsPlaying = PlayOnAwake;
}

void BasicAnimator::OnFrame() {
    if ((!voxelObject && !isBakedVolume) || NumFrames < 1 || !IsPlaying) return;
    currentFrameTime += Time::Delta();
    if (currentFrameTime < Interval) return;

    // The surplus is dropped: with an interval of 0.1 and frames of 0.06 seconds, a step comes at
    // 0.12. A long frame still advances one step.
    currentFrameTime = 0;
    Advance();
    ShowCurrentFrame();
}

void BasicAnimator::Reset() {
    IsPlaying = false;
    CurrentFrame = RandomStartFrame ? Random::Range(0, NumFrames - 1) : 0;
    currentFrameTime = 0;
}

void BasicAnimator::Advance() {
    CurrentFrame += dir;
    if (dir < 0 && CurrentFrame <= 0) {
        CurrentFrame = 0;
        dir = 1;
    } else if (dir > 0 && CurrentFrame == NumFrames) {
        // With three frames, ping-pong shows 0, 1, 2, 2, 1, 0, 1: the last frame stays for two
        // intervals, the first for one.
        CurrentFrame = PingPong ? NumFrames - 1 : 0;
        dir = PingPong ? -1 : 1;
    } else {
        return;
    }
    if (!Loop) Reset();
}

// Exactly one baked child is left active, the one whose place among the matching children equals
// CurrentFrame.
void BasicAnimator::ShowCurrentFrame() {
    if (voxelObject) return voxelObject->SetFrame(CurrentFrame);
    int index = 0;
    for (SceneObject* frame : BakedFrames()) frame->SetActive(index++ == CurrentFrame);
}

// The prefix is compared in lower case, so "Frame1" and "frame_2" both match. Child order, not the
// number in the name, sets the frame order.
std::vector<SceneObject*> BasicAnimator::BakedFrames() const {
    std::vector<SceneObject*> frames = Object().Children();
    std::erase_if(frames, [](const SceneObject* inChild) { return !Text::Lower(inChild->name).starts_with("frame"); });
    return frames;
}

}  // namespace Tesselo
