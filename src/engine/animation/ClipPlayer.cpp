/*
 * Plays one clip at a time on an object and those below it. CrossFade chooses the clip and Bind
 * ties its tracks to object properties; each Step then moves the time on, Sample writes the pose
 * and FireEvents reports what was passed. Bindings outlive a clip, so a property that the next
 * clip does not drive goes back to its resting value. Writing a pose or sending an event can run
 * code that starts or stops a clip. Stop therefore raises playCount, and loops compare it to see
 * whether their play is still current.
 */
#include "engine/animation/ClipPlayer.h"

#include <bit>

#include "engine/render/Camera.h"
#include "engine/widgets/Tween.h"

REGISTER_COMPONENT(ClipPlayer)

namespace {

using Channel = AnimationClip::Channel;

LiveList<ClipPlayer> clipPlayers;

/// An offset is a way of giving a position, so the two share a binding.
Channel PropertyOf(Channel inChannel) {
    return inChannel == Channel::offset ? Channel::position : inChannel;
}

// Bindings hold every property as four numbers, a rotation as its quaternion's.
Vec4 Packed(const Quat& inRotation) {
    return {inRotation.x, inRotation.y, inRotation.z, inRotation.w};
}

Quat AsRotation(const Vec4& inPacked) {
    // The constructor takes w first, while the packed form keeps it last.
    return {inPacked.w, inPacked.x, inPacked.y, inPacked.z};
}

Vec4 ReadProperty(SceneObject& inObject, Channel inChannel) {
    switch (inChannel) {
        case Channel::position:
        case Channel::offset: return {inObject.LocalPosition(), 0};
        case Channel::rotation: return Packed(inObject.LocalRotation());
        case Channel::scale: return {inObject.LocalScale(), 0};
        // Single numbers fill all four places; WriteProperty reads back only x.
        case Channel::alpha: return Vec4(TintOf(inObject).a);
        case Channel::color: return std::bit_cast<Vec4>(TintOf(inObject));
        case Channel::active: return Vec4(inObject.IsActive());
        case Channel::fieldOfView: return Vec4(Ref<Camera>(inObject.Get<Camera>())->fieldOfView);
    }
    return Vec4{0};
}

void WriteProperty(SceneObject& ioObject, Channel inChannel, const Vec4& inValue) {
    switch (inChannel) {
        case Channel::position:
        case Channel::offset: ioObject.SetLocalPosition(inValue); break;
        case Channel::rotation: ioObject.SetLocalRotation(AsRotation(inValue)); break;
        case Channel::scale: ioObject.SetLocalScale(inValue); break;
        case Channel::alpha: TintOf(ioObject).a = inValue.x; break;
        case Channel::color: TintOf(ioObject) = std::bit_cast<Color>(inValue); break;
        case Channel::active: ioObject.SetActive(inValue.x > 0.5f); break;
        case Channel::fieldOfView: Ref<Camera>(ioObject.Get<Camera>())->fieldOfView = inValue.x; break;
    }
}

}  // namespace

void ClipPlayer::StepAll() {
    clipPlayers.ForEach([](ClipPlayer& ioPlayer) { ioPlayer.Step(); });
}

void ClipPlayer::OnCreate() {
    for (AnimationClip* listed : clips)
        if (listed) AddClip(*listed);
    if (clip) AddClip(*clip);
}

void ClipPlayer::OnEnable() {
    clipPlayers.Add(*this);
    if (!playOnEnable) return;
    Play();
    // Shows the starting pose at once instead of at the next Step.
    Sample();
}

void ClipPlayer::AddClip(AnimationClip& inClip) {
    // Names are unique here: a second clip with a known name is ignored. States are held by
    // pointer, so playing stays valid while the list grows.
    if (!State(inClip.name)) states.push_back(std::make_unique<ClipState>(ClipState{&inClip}));
}

AnimationClip* ClipPlayer::GetClip(std::string_view inName) const {
    const ClipState* state = State(inName);
    return state ? state->clip : nullptr;
}

ClipState* ClipPlayer::State(std::string_view inName) const {
    for (const auto& state : states)
        if (state->clip->name == inName) return state.get();
    return nullptr;
}

void ClipPlayer::Play() {
    if (!clip) return;
    AddClip(*clip);
    Play(clip->name);
}

// A clip not yet listed is loaded by name and kept. Asking for the clip that is already playing
// changes nothing, neither its time nor its fade. With zero seconds the new pose applies in full
// at once.
void ClipPlayer::CrossFade(std::string_view inName, float inSeconds) {
    ClipState* state = State(inName);
    if (!state) {
        AnimationClip* loaded = AnimationClip::Load("AnimationClip/" + std::string(inName));
        if (!loaded) return Log::Missing("{} has no clip '{}' to play", Object().Path(), inName);
        AddClip(*loaded);
        state = State(loaded->name);
    }
    if (state == playing) return;

    Stop();
    playing = state;
    playing->time = 0;
    fadeLength = inSeconds;
    fadeAge = 0;
    Bind();
}

void ClipPlayer::Stop() {
    if (playing) playing->time = 0;
    playing = nullptr;
    // Tells a Step or FireEvents further up the call stack that its play is over.
    ++playCount;
}

void ClipPlayer::Bind() {
    // Objects may have been destroyed since the last clip.
    std::erase_if(bindings, [](const Binding& inBinding) { return !inBinding.target; });
    for (Binding& binding : bindings) {
        // A binding that gets no track below is led back to rest by Sample.
        binding.track = nullptr;
        // From where the object is, not where the last clip put it: root motion takes its part of that away.
        binding.fadeFrom = ReadProperty(*binding.target, binding.channel);
    }

    for (const AnimationClip::Track& track : playing->clip->tracks) {
        const Channel property = PropertyOf(track.channel);
        auto binding = std::find_if(bindings.begin(), bindings.end(), [&](const Binding& inBinding) {
            return inBinding.channel == property && inBinding.path == track.path;
        });
        if (binding == bindings.end()) {
            // A path of "." means the player's own object. Tracks whose object is not found are
            // skipped, and the rest of the clip still plays.
            SceneObject* target = track.path == "." ? &Object() : Object().Find(track.path);
            if (!target) continue;
            // Read only when the property is first bound, before this player has moved it. Later
            // clips reuse it, so a half-played pose is not taken for the resting one.
            const Vec4 rest = ReadProperty(*target, property);
            binding = bindings.insert(binding, {track.path, property, target, nullptr, rest, rest});
        }
        binding->track = &track;
        binding->isAtRest = false;
    }
}

WrapMode ClipPlayer::CurrentWrap() const {
    return wrapMode == WrapMode::Default ? playing->clip->wrapMode : wrapMode;
}

void ClipPlayer::Sample() {
    if (!playing) return;
    const float length = playing->Length();
    float time = playing->time;
    if (CurrentWrap() == WrapMode::Loop) time = std::fmod(time, length);
    // Runs forward and then back: with length 2, time 2.5 gives 1.5 and time 3 gives 1.
    if (CurrentWrap() == WrapMode::PingPong) time = length - std::abs(std::fmod(time, 2 * length) - length);
    // Share of the new pose: 0.1 s into a 0.4 s fade gives 0.25.
    const float weight = fadeAge < fadeLength ? fadeAge / fadeLength : 1;

    // By index: showing or hiding an object runs callbacks, which may play something else.
    for (size_t i = 0; i < bindings.size(); ++i) {
        Binding& binding = bindings[i];
        if (binding.isAtRest || !binding.target) continue;

        // Capping at the length holds the last pose once the time has run past it.
        Vec4 value = binding.track ? binding.track->Sample(std::min(time, length)) : binding.rest;
        // An offset counts from the resting position: rest 1, 0, 0 with offset 0, 2, 0 gives 1, 2,
        // 0.
        if (binding.track && binding.track->channel == Channel::offset) value += binding.rest;
        // Keys give rotations as Euler angles, while rest and fadeFrom are already quaternions.
        if (binding.track && binding.channel == Channel::rotation) value = Packed(Euler(value));
        // Rotations need Slerp rather than a plain mix. The active state is not blended; it
        // switches as soon as the clip starts.
        if (weight < 1 && binding.channel == Channel::rotation)
            value = Packed(Slerp(AsRotation(binding.fadeFrom), AsRotation(value), weight));
        else if (weight < 1 && binding.channel != Channel::active)
            value = glm::mix(binding.fadeFrom, value, weight);

        // After the fade, an undriven property is written one last time and then left to others.
        // The flag is set before the write, since a callback there may call Bind, which can move
        // the bindings and clear the flag.
        binding.isAtRest = !binding.track && weight == 1;
        WriteProperty(*binding.target, binding.channel, value);
    }
}

void ClipPlayer::Step() {
    if (!playing) return;
    const float delta = realTime ? Time::FrameSeconds : Time::Delta();
    const float from = playing->time, length = playing->Length();
    // A negative speed stops at the start of the clip.
    const float to = playing->time = std::max(from + delta * playing->speed, 0.0f);
    const WrapMode wrap = CurrentWrap();
    const int play = playCount;
    // The fade follows elapsed time, not the clip's speed.
    fadeAge += delta;
    Sample();

    if (wrap == WrapMode::Loop) {
        // One pass per loop touched, shifted to clip time. With length 1, going from 0.8 to 2.3
        // checks 0.8 to 2.3, -0.2 to 1.3 and -1.2 to 0.3, so an event at 0.9 fires twice, as does
        // one at 0.1.
        for (float start = std::floor(from / length) * length; start < to && play == playCount; start += length)
            FireEvents(from - start, to - start);
        // Wraps only if no callback has changed the clip or its time.
        if (play == playCount && playing->time == to) playing->time = std::fmod(to, length);
    } else if (play == playCount) {
        // The step that reaches the end also fires what stands exactly there.
        FireEvents(from, from < length && to >= length ? std::nextafter(to, to + 1) : to);
    }
    // Relies on Default and Once coming first in WrapMode, so a clip left at Default ends too.
    // Stop writes no property, so the last pose remains.
    if (play == playCount && wrap <= WrapMode::Once && to >= length) Stop();
}

void ClipPlayer::FireEvents(float inFrom, float inTo) {
    std::vector<ClipEvent> due;
    // The start counts and the end does not, so an event on the border of two steps fires once.
    // Copies are collected because a handler may edit the clip's events.
    for (const ClipEvent& event : playing->clip->events)
        if (event.time >= inFrom && event.time < inTo) due.push_back(event);
    // Events with equal times keep their listed order.
    std::stable_sort(due.begin(), due.end(),
                     [](const ClipEvent& inA, const ClipEvent& inB) { return inA.time < inB.time; });

    const int play = playCount;
    for (const ClipEvent& event : due) {
        // A handler that starts or stops a clip cancels the remaining events.
        if (play != playCount) return;
        World::Send(Object(),
                    [&](Component& inListener) { inListener.OnClipEvent(event.functionName, event.stringParameter); });
    }
}
