/*
 * Loads clips together with their timed events, plays them, and turns each event that fires into
 * an attack, an effect, a changed flag or a sound. LoadClip stores the JSON text of each record in
 * the clip; during play that text comes back through OnClipEvent to AnimEvent, which parses it and
 * calls the StartAnimEvent overload for its type. PlayAnimation picks clip and speed and restarts
 * Cor_CheckPlayEnd, which times the clip and fires the end event. SetInit has to come first, as
 * the loading and playing methods use the player it finds.
 */
#include "actors/events/AnimEventController.h"

#include "actors/AUnitActor.h"
#include "actors/colliders/AttackManage.h"
#include "data/LocalPlayer.h"
#include "data/combat/HitData.h"
#include "data/services/EffectManager.h"
#include "data/services/ResourceManager.h"
#include "data/services/SoundManager.h"
#include "engine/core/Callback.h"

REGISTER_COMPONENT(AnimEventController)

using GameDefine::Buff;

namespace {

constexpr float CrossFadeTime = 0.2f;
constexpr float HasteFactor = 1.3f;
constexpr float FrostFactor = 0.6f;
constexpr int ShockDivisor = 10;  // of the shocked attacker's own attack power

/// Nothing, with a warning, for a text that is no such record.
template <class Record>
std::optional<Record> ParseEvent(const std::string& inText) {
    // Only a DataError is turned into an empty result; any other exception goes on to the caller.
    try {
        return FromJson<Record>(inText);
    } catch (const DataError& failure) {
        Log::Warning("An animation event is passed over: {}", failure.what());
        return std::nullopt;
    }
}

}  // namespace

void AnimEventController::SetInit(AAnimActor* inActor) {
    // Null for an actor that is no AUnitActor; OnClipEvent then ignores the clip's events.
    unitActor = dynamic_cast<AUnitActor*>(inActor);
    if (!anim) anim = Object().Get<ClipPlayer>();
    // With the name cleared, the next PlayAnimation does a full start and not a mere replay, and
    // an end event from earlier use cannot fire.
    currentAnimName.clear();
    animEndEvent = nullptr;
    AddAnim("None");
}

void AnimEventController::AddAnim(const std::string& inAnimName) {
    if (!FindClip(inAnimName)) LoadClip(inAnimName);
}

void AnimEventController::AddAnimBySkillID(int inSkillID) {
    // An empty skill slot and an ID without a table row are both passed over.
    if (inSkillID == GameDefine::InvalidID) return;
    if (const TSkill* row = LocalPlayer::TableManager().skillData[inSkillID]) AddAnim(row->actionName);
}

void AnimEventController::AddAnimBySkillID(const std::vector<int>& inSkillIDs) {
    for (int skillID : inSkillIDs) AddAnimBySkillID(skillID);
}

AnimationClip* AnimEventController::LoadClip(const std::string& inAnimName) {
    AnimationClip* clip = LocalPlayer::ResourceManager().LoadAnimClip(inAnimName);
    if (!clip) return nullptr;
    // Without this, each further load would append the same events again and they would fire
    // several times.
    clip->events.clear();  // every actor shares the clip
    SetEventData(*clip, LocalPlayer::ResourceManager().LoadAnimEvent(inAnimName));
    return clip;
}

AnimationClip* AnimEventController::FindClip(const std::string& inAnimName) const {
    const auto found = std::ranges::find(animClips, inAnimName, &AnimationClip::name);
    return found == animClips.end() ? nullptr : *found;
}

void AnimEventController::SetEventData(AnimationClip& animClip, const SaveEventData& eventData) {
    // Only the time and type are read here; the whole text travels with the event and is parsed in
    // full when it fires. An unreadable record is dropped and the others stay. The leading :: is
    // needed because the method AnimEvent hides the struct of that name.
    for (const std::string& text : eventData.events)
        if (const auto event = ParseEvent<::AnimEvent>(text))
            animClip.events.push_back({event->time, AnimEventName, text});
    anim->AddClip(animClip);
    // Idle and run clips are loaded without a look at the list, so the check for duplicates is
    // made here.
    if (!FindClip(animClip.name)) animClips.push_back(&animClip);
}

void AnimEventController::PlayAnimation(const std::string& inAnimName, WrapMode wrapMode, float inAnimSpeed,
                                        bool isCrossFade) {
    Object().SetLocalPosition(Vec3{0});
    // A replay keeps the speed, wrap mode and length of the last full start; the arguments of this
    // call are not applied. The comparison is with the name of the clip that plays, which for idle
    // and run can differ from the name asked for.
    if (inAnimName == currentAnimName && curAnimState) {
        anim->Stop();
        anim->Play();
        return RestartRoutine(&AnimEventController::Cor_CheckPlayEnd);
    }

    AnimationClip* clip = nullptr;
    float speed = inAnimSpeed;
    // Idle is tested before Run, so a name that holds both gets the idle clip. If the actor has no
    // such clip of its own, the lookup by name below takes over.
    if (inAnimName.find(IdleAnimName) != std::string::npos) {
        clip = idleAnimClip;
    } else if (inAnimName.find(RunAnimName) != std::string::npos) {
        clip = runAnimClip;
        // Replaces inAnimSpeed. Buff factors are applied here only to clips that are neither idle
        // nor run.
        if (unitActor->MoveSpeed() > 0) speed = unitActor->MoveAnimSpeed();  // an actor that only talks has none
    } else {
        speed *= BuffSpeedFactor();
    }
    if (!clip) clip = FindClip(inAnimName);
    if (!clip) clip = LoadClip(inAnimName);

    // A state that waits for the end of a missing clip must not wait for ever.
    animLength = clip ? clip->length / speed : 0;
    if (clip) {
        anim->clip = currentClip = clip;
        anim->wrapMode = wrapMode;
        // The fade shrinks with the clip: at speed 2 it takes 0.1 seconds.
        anim->CrossFade(clip->name, isCrossFade ? CrossFadeTime / speed : 0);
        curAnimState = anim->State(clip->name);
        curAnimState->speed = speed;
    }
    // The empty name after a failed load makes a repeated request try the load again.
    currentAnimName = clip ? clip->name : "";
    RestartRoutine(&AnimEventController::Cor_CheckPlayEnd);
}

float AnimEventController::BuffSpeedFactor() const {
    const ActorBuffBase& buffs = unitActor->unitBuff;
    // The two haste buffs do not stack: either or both give 1.3, and with frostbite on top the
    // factor is 1.3 * 0.6 = 0.78.
    const bool isHasted = buffs.IsBuff(Buff::AttackSpeedUp_1) || buffs.IsBuff(Buff::AttackSpeedUp_2);
    return (isHasted ? HasteFactor : 1) * (buffs.IsBuff(Buff::FrostBite_1) ? FrostFactor : 1);
}

// PlayAnimation restarts this, so a clip that is cut short does not fire the end event at its own
// end. The event stays pending and fires after the next clip, unless SetAnimEndEvent replaces it
// first. One length is waited for, whatever the wrap mode.
Routine AnimEventController::Cor_CheckPlayEnd() {
    isPlay = true;
    co_await Seconds(animLength);
    isPlay = false;
    // The member is emptied before the call, so an end event that sets a new one does not have it
    // wiped out.
    Fire(std::exchange(animEndEvent, nullptr));
}

void AnimEventController::OnClipEvent(const std::string& inFunction, const std::string& inArgument) {
    // The check of unitActor covers the StartAnimEvent overloads, which use it without one of
    // their own.
    if (inFunction == AnimEventName && unitActor) AnimEvent(inArgument);
}

void AnimEventController::AnimEvent(const std::string& inData) {
    // The text is parsed twice: first as the common header to learn the type, then as the record
    // of that type.
    const auto header = ParseEvent<::AnimEvent>(inData);
    if (!header) return;

    // The record's type selects the overload; a record that failed to parse is empty and starts
    // nothing.
    const auto start = [this](const auto& inEvent) {
        if (inEvent) StartAnimEvent(*inEvent);
    };
    switch (header->type) {
        case GameDefine::AnimEventType::Attack: return start(ParseEvent<AnimAttackEvent>(inData));
        case GameDefine::AnimEventType::Effect: return start(ParseEvent<AnimEffectEvent>(inData));
        case GameDefine::AnimEventType::Trigger: return start(ParseEvent<AnimTriggerEvent>(inData));
        case GameDefine::AnimEventType::Sound: return start(ParseEvent<AnimSoundEvent>(inData));
    }
}

void AnimEventController::StartAnimEvent(const AnimAttackEvent& inEvent) {
    // Read when the event fires, not when the clip starts. Without a current skill the hit gets a
    // damage factor and a charge of 0.
    const SkillPtr skill = unitActor->unitSkill->currentSkill;
    // The event is copied into shared ownership, because the parsed record lasts only for this
    // call.
    AttackManage::Instance().AttackToEnemy(
        std::make_shared<GameStruct::HitData>(unitActor, std::make_shared<AnimAttackEvent>(inEvent),
                                              skill ? skill->damagePer : 0, skill ? skill->skillUpCount : 0));
    // The shocked attacker hurts itself once for each attack event, so a clip with three of them
    // costs it three times. An attack power of 100 makes that 10 damage, whatever the skill's
    // factor.
    if (unitActor->unitBuff.IsBuff(Buff::ElectricShock_1))
        unitActor->TakeAddDamage(unitActor->unitStat.AttackPower() / ShockDivisor, GameDefine::Damage::ElecticShock);
}

void AnimEventController::StartAnimEvent(const AnimEffectEvent& inEvent) {
    EffectManager::Instance().CreateActionEffect(inEvent, unitActor);
}

void AnimEventController::StartAnimEvent(const AnimTriggerEvent& inEvent) {
    using enum GameDefine::AnimTriggerType;
    AUnitActor& actor = *unitActor;
    const bool active = inEvent.active;
    switch (inEvent.trigger) {
        case RootMotion: actor.SetRootMotion(active); break;
        case ImmuneDamage: actor.isImmune = active; break;
        case AvoidObstacle:
            // An active trigger turns avoidance off, and an inactive one sets it to High.
            actor.SetObstacleType(active ? NavAgent::Avoidance::None : NavAgent::Avoidance::High);
            break;
        // The four endure cases ignore active and count from the default, so they replace each
        // other and do not add up: with a default of 1, EndureLevel_2 gives 3 and a later
        // EndureLevel_Minus1 gives 0.
        case EndureLevel_1: actor.currentEndureHitLevel = actor.defaultEndureHitLevel + 1; break;
        case EndureLevel_2: actor.currentEndureHitLevel = actor.defaultEndureHitLevel + 2; break;
        case EndureLevel_3: actor.currentEndureHitLevel = actor.defaultEndureHitLevel + 3; break;
        case EndureLevel_Minus1: actor.currentEndureHitLevel = actor.defaultEndureHitLevel - 1; break;
        case EnableAvoidSkill: actor.isEnableAvoid = active; break;
        case EnableSkillDirection: actor.isEnableSkillDirection = active; break;
        case EnableSkillCancel: actor.isEnableSkillCancel = active; break;
        case Dash: actor.isDash = active; break;
    }
}

void AnimEventController::StartAnimEvent(const AnimSoundEvent& inEvent) {
    SoundManager::Instance().PlaySound(inEvent.sound, inEvent.volume);
}
