#pragma once

#include "engine/core/Ease.h"
#include "engine/scene/LiveList.h"

/// Blends one property of its object while enabled, and disables itself at the end. In the interface it runs on real
/// time unless `scaledTime` is set; elsewhere always on scaled time. Hiding the object pauses it.
class Tween : public Component {
public:
    enum class Style { Once, Loop, PingPong };
    BOOST_DESCRIBE_NESTED_ENUM(Style, Once, Loop, PingPong)

    // Each starts from the present value, replacing the object's tween of that kind; a length of 0 ends at once.
    // Alpha and colour go to the object's widget (a plain one is added for a group), else to its mesh's material.
    static Tween& Position(SceneObject& ioObject, const Vec3& inTo, float inSeconds, Ease inEase = Ease::Linear);
    static Tween& Rotation(SceneObject& ioObject, const Quat& inTo, float inSeconds, Ease inEase = Ease::Linear);
    static Tween& Scale(SceneObject& ioObject, const Vec3& inTo, float inSeconds, Ease inEase = Ease::Linear);
    static Tween& Alpha(SceneObject& ioObject, float inTo, float inSeconds, Ease inEase = Ease::Linear);
    static Tween& Tint(SceneObject& ioObject, const Color& inTo, float inSeconds, Ease inEase = Ease::Linear);

    static void StepAll();

    void OnEnable() override;
    /// Shows the start value and plays from there, the delay included.
    void Restart();
    /// Shows the start value without changing whether it plays.
    void ResetToBeginning();
    /// Shows the value at a point of the blend, 0 its start and 1 its end, without moving on where it plays from.
    void ShowAt(float inT) { Apply(Eased(ease, inT)); }

    float duration = 1;
    float delay = 0;
    Ease ease = Ease::Linear;
    Style style = Style::Once;
    bool scaledTime = false;
    bool restartOnShow = false;  // plays from the start each time the object is shown
    std::function<void()> onFinished;

protected:
    virtual void Apply(float inT) = 0;

private:
    Tween& Begin(float inSeconds, Ease inEase);
    void Step();

    float age = 0;
    bool isDone = false;
    bool isInInterface = false;

    COMPONENT(Tween, Component, duration, delay, ease, style, scaledTime, restartOnShow)
};

class TweenPosition final : public Tween {
public:
    Vec3 from{0}, to{0};

private:
    void Apply(float inT) override;

    COMPONENT(TweenPosition, Tween, from, to)
};

class TweenRotation final : public Tween {
public:
    Vec3 from{0}, to{0};
    bool takesShortWay = false;  // otherwise the angles blend as numbers, and 0 to 360 is a whole turn

private:
    void Apply(float inT) override;

    COMPONENT(TweenRotation, Tween, from, to)
};

class TweenScale final : public Tween {
public:
    Vec3 from{1}, to{1};

private:
    void Apply(float inT) override;

    COMPONENT(TweenScale, Tween, from, to)
};

class TweenAlpha final : public Tween {
public:
    float from = 1, to = 1;

private:
    void Apply(float inT) override;

    COMPONENT(TweenAlpha, Tween, from, to)
};

class TweenColor final : public Tween {
public:
    Color from, to;

private:
    void Apply(float inT) override;

    COMPONENT(TweenColor, Tween, from, to)
};

/// The colour that tweens and clips change: that of the object's widget, else of its mesh's material, else of a plain
/// widget that is added for the purpose.
Color& TintOf(SceneObject& ioObject);
