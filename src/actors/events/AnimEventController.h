#pragma once

#include <functional>

#include "actors/events/AnimEvent.h"
#include "engine/animation/ClipPlayer.h"

class AAnimActor;
class AUnitActor;

/// Plays an actor's clips at the speeds that its state calls for, and carries out their action files.
class AnimEventController final : public Component {
public:
    using AnimEndEvent = std::function<void()>;

    static constexpr const char* IdleAnimName = "Idle";
    static constexpr const char* RunAnimName = "Run";
    static constexpr const char* AnimEventName = "AnimEvent";

    void SetInit(AAnimActor* inActor);

    // Each loads a clip with its action file. A missing one is reported and left out.
    void AddAnim(const std::string& inAnimName);
    void AddIdleAnim(const std::string& inAnimName) { idleAnimClip = LoadClip(inAnimName); }
    void AddRunAnim(const std::string& inAnimName) { runAnimClip = LoadClip(inAnimName); }
    void AddAnimBySkillID(int inSkillID);
    void AddAnimBySkillID(const std::vector<int>& inSkillIDs);
    void SetEventData(AnimationClip& animClip, const SaveEventData& eventData);

    /// Any name with "Idle" or "Run" in it stands for the actor's own idle or run clip.
    void PlayAnimation(const std::string& inAnimName, WrapMode wrapMode, float inAnimSpeed, bool isCrossFade);
    void SetAnimEndEvent(AnimEndEvent inDel) { animEndEvent = std::move(inDel); }

    void OnClipEvent(const std::string& inFunction, const std::string& inArgument) override;
    /// Carries out one event, given as its JSON text.
    void AnimEvent(const std::string& inData);

    Ref<ClipPlayer> anim;
    std::vector<AnimationClip*> animClips;
    AnimationClip* currentClip = nullptr;
    ClipState* curAnimState = nullptr;
    AnimationClip* idleAnimClip = nullptr;
    AnimationClip* runAnimClip = nullptr;
    bool isPlay = false;  // the current clip has not yet run for its length
    std::string currentAnimName;
    float animLength = 0;  // seconds at the speed it plays at

private:
    AnimationClip* LoadClip(const std::string& inAnimName);
    AnimationClip* FindClip(const std::string& inAnimName) const;
    float BuffSpeedFactor() const;
    Routine Cor_CheckPlayEnd();

    void StartAnimEvent(const AnimAttackEvent& inEvent);
    void StartAnimEvent(const AnimEffectEvent& inEvent);
    void StartAnimEvent(const AnimTriggerEvent& inEvent);
    void StartAnimEvent(const AnimSoundEvent& inEvent);

    Ref<AUnitActor> unitActor;
    AnimEndEvent animEndEvent;

    COMPONENT(AnimEventController, Component, anim)
};
