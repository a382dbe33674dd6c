/*
 * Moves a property from one value to another as time passes. The static starters fetch or add the
 * object's component of one kind, aim it from the present value and pass it to Begin, which resets
 * its settings and restarts it. StepAll then ages the tweens that OnEnable has listed, and each
 * Step turns the age into an eased fraction for the kind's own Apply to write.
 */
#include "engine/widgets/Tween.h"

#include "engine/core/Callback.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/Canvas.h"

REGISTER_COMPONENT(Tween)
REGISTER_COMPONENT(TweenPosition)
REGISTER_COMPONENT(TweenRotation)
REGISTER_COMPONENT(TweenScale)
REGISTER_COMPONENT(TweenAlpha)
REGISTER_COMPONENT(TweenColor)

namespace {

LiveList<Tween> liveTweens;

template <class Kind, class Property>
Kind& Aimed(SceneObject& ioObject, Property inFrom, Property inTo) {
    Kind& tween = ioObject.GetOrAdd<Kind>();
    tween.from = inFrom;
    tween.to = inTo;
    return tween;
}

}  // namespace

Color& TintOf(SceneObject& ioObject) {
    if (!ioObject.Get<Widget>())
        if (MeshRenderer* renderer = ioObject.Get<MeshRenderer>()) return renderer->material.color;
    return ioObject.GetOrAdd<Widget>().color;
}

Tween& Tween::Position(SceneObject& ioObject, const Vec3& inTo, float inSeconds, Ease inEase) {
    return Aimed<TweenPosition>(ioObject, ioObject.LocalPosition(), inTo).Begin(inSeconds, inEase);
}

Tween& Tween::Rotation(SceneObject& ioObject, const Quat& inTo, float inSeconds, Ease inEase) {
    // Blended as plain numbers, 350 to 10 degrees would turn back through 340, hence the flag
    // below.
    auto& tween = Aimed<TweenRotation>(ioObject, EulerAngles(ioObject.LocalRotation()), EulerAngles(inTo));
    tween.takesShortWay = true;
    return tween.Begin(inSeconds, inEase);
}

Tween& Tween::Scale(SceneObject& ioObject, const Vec3& inTo, float inSeconds, Ease inEase) {
    return Aimed<TweenScale>(ioObject, ioObject.LocalScale(), inTo).Begin(inSeconds, inEase);
}

Tween& Tween::Alpha(SceneObject& ioObject, float inTo, float inSeconds, Ease inEase) {
    return Aimed<TweenAlpha>(ioObject, TintOf(ioObject).a, inTo).Begin(inSeconds, inEase);
}

Tween& Tween::Tint(SceneObject& ioObject, const Color& inTo, float inSeconds, Ease inEase) {
    return Aimed<TweenColor>(ioObject, TintOf(ioObject), inTo).Begin(inSeconds, inEase);
}

void Tween::StepAll() {
    liveTweens.ForEach([](Tween& ioTween) { ioTween.Step(); });
}

Tween& Tween::Begin(float inSeconds, Ease inEase) {
    duration = inSeconds;
    ease = inEase;
    // The component may be left from an earlier tween, so these go back to their defaults before
    // the caller sets its own on the result.
    delay = 0;
    style = Style::Once;
    restartOnShow = false;
    onFinished = nullptr;
    Restart();
    if (duration <= 0) Step();
    return *this;
}

void Tween::OnEnable() {
    liveTweens.Add(*this);
    // Looked up on enabling only, so an object moved into or out of a canvas keeps its clock until
    // the next time.
    isInInterface = Object().GetInParents<Canvas>();
    if (restartOnShow) ResetToBeginning();
}

void Tween::Restart() {
    // Enabling alone would leave the age past the end, and the next Step would finish at once.
    ResetToBeginning();
    SetEnabled(true);
}

void Tween::ResetToBeginning() {
    age = 0;
    isDone = false;
    Apply(0);
}

void Tween::Step() {
    if (isDone) return;
    age += isInInterface && !scaledTime ? Time::FrameSeconds : Time::Delta();
    if (age < delay) return;

    // Lengths played since the delay: age 4, delay 1 and duration 2 make 1.5.
    float passes = duration > 0 ? (age - delay) / duration : 1;
    // Keeps the age small however long it repeats. Two lengths come off because a there-and-back
    // takes two, so the phase stays.
    if (style != Style::Once && passes >= 2) age -= 2 * duration;
    if (style == Style::Loop) passes = std::fmod(passes, 1.0f);
    // Rises, then falls: 0.25 stays 0.25, 1.25 gives 0.75 and 1.75 gives 0.25.
    if (style == Style::PingPong) passes = 1 - std::abs(std::fmod(passes, 2.0f) - 1);
    Apply(Eased(ease, passes));
    if (style != Style::Once || passes < 1) return;

    // One that restarts on every showing has to stay enabled to hear of the next.
    isDone = restartOnShow;
    if (!restartOnShow) SetEnabled(false);
    // Last, so that a callback may restart this tween without the lines above undoing it.
    Fire(onFinished);
}

void TweenPosition::Apply(float inT) {
    Object().SetLocalPosition(glm::mix(from, to, inT));
}

void TweenRotation::Apply(float inT) {
    Object().SetLocalRotation(takesShortWay ? Slerp(Euler(from), Euler(to), inT) : Euler(glm::mix(from, to, inT)));
}

void TweenScale::Apply(float inT) {
    Object().SetLocalScale(glm::mix(from, to, inT));
}

void TweenAlpha::Apply(float inT) {
    TintOf(Object()).a = Lerp(from, to, inT);
}

void TweenColor::Apply(float inT) {
    // Assigns alpha too, so with a TweenAlpha on the same object the later step wins.
    TintOf(Object()) = Lerp(from, to, inT);
}
