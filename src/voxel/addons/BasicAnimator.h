#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Tesselo {

class Volume;

/// Flips through the frames of the volume on its object or, without one, through the children named "Frame...".
class BasicAnimator final : public Component {
public:
    void OnCreate() override;
    void OnFrame() override;

    void Play() { IsPlaying = true; }
    void Pause() { IsPlaying = false; }
    /// Stops on the start frame.
    void Reset();

    float Interval = 0.1f;  // seconds for each frame
    bool PingPong = false;
    bool Loop = true;
    bool RandomStartFrame = false;
    bool PlayOnAwake = true;
    bool IsPlaying = false;
    int CurrentFrame = 0;
    int NumFrames = 0;

private:
    std::vector<SceneObject*> BakedFrames() const;
    void Advance();
    void ShowCurrentFrame();

    Ref<Volume> voxelObject;
    float currentFrameTime = 0;
    int dir = 1;
    bool isBakedVolume = false;

    COMPONENT(BasicAnimator, Component, Interval, PingPong, Loop, RandomStartFrame, PlayOnAwake)
};

}  // namespace Tesselo
