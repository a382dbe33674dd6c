#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/LiveList.h"

/// How far one player is in one clip. It lives as long as its player.
struct ClipState {
    AnimationClip* clip = nullptr;
    float time = 0;  // seconds of the clip; setting it fires no events in between
    float speed = 1;

    float Length() const { return clip->length; }
};

/// Plays one clip at a time on the objects below it. What an earlier clip moved and the playing one does not goes back
/// to where it stood before.
class ClipPlayer final : public Component {
public:
    static void StepAll();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    /// Under the clip's own name.
    void AddClip(AnimationClip& inClip);
    // Both give null for a clip that was not added.
    AnimationClip* GetClip(std::string_view inName) const;
    ClipState* State(std::string_view inName) const;

    // Each starts from the beginning unless that clip is playing already. One not added yet is loaded by its name.
    void Play();
    void Play(std::string_view inName) { CrossFade(inName, 0); }
    void CrossFade(std::string_view inName, float inSeconds);
    /// Holds the pose and rewinds.
    void Stop();
    bool IsPlaying() const { return playing; }
    /// Poses the objects for the playing clip's time now, without waiting for the frame's animation step.
    void Sample();

    AnimationClip* clip = nullptr;  // the default one
    WrapMode wrapMode = WrapMode::Default;
    bool playOnEnable = false;
    bool realTime = false;

private:
    /// One channel of one object that some clip has moved.
    struct Binding {
        std::string path;
        AnimationClip::Channel channel;
        Ref<SceneObject> target;
        const AnimationClip::Track* track = nullptr;  // of the playing clip
        Vec4 rest, fadeFrom;
        bool isAtRest = true;
    };

    void Bind();
    void Step();
    void FireEvents(float inFrom, float inTo);
    WrapMode CurrentWrap() const;

    std::vector<AnimationClip*> clips;  // added at creation
    std::vector<std::unique_ptr<ClipState>> states;
    std::vector<Binding> bindings;
    ClipState* playing = nullptr;
    int playCount = 0;  // tells that an event handler has changed what plays
    float fadeLength = 0;
    float fadeAge = 0;

    COMPONENT(ClipPlayer, Component, clip, clips, wrapMode, playOnEnable, realTime)
};
