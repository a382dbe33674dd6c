#pragma once

#include "actors/events/AnimEvent.h"
#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentKind.h"

class Label;
class Slider;
class Sprite;
class UIActionToolEventList;
class UICustomButton;

/// One event on the time line. Pressing it selects the event, dragging it retimes it.
class UIActionToolEventSlot final : public Component {
public:
    void SetInit(UIActionToolEventList* inEventSender, AnimationClip* inClip, int inEventIndex);
    void SetSelectMark(bool isActive);
    int EventIndex() const { return eventIndex; }

private:
    void OnPressStart();
    void OnPress();
    void OnPressEnd();
    void OnChangeSlider();

    Ref<Slider> eventTimeSlider;
    Ref<Sprite> eventColor;
    Ref<UICustomButton> eventButton;
    Ref<SceneObject> descRoot;
    Ref<SceneObject> selectMark;
    Ref<Label> descLabel;

    Ref<UIActionToolEventList> eventSender;
    AnimationClip* animClip = nullptr;
    int eventIndex = 0;
    AnimEvent eventData;
    float maxLength = 0;      // of the clip, in seconds
    float currentLength = 0;  // the event's time as this row knows it

    COMPONENT(UIActionToolEventSlot, Component, eventTimeSlider, eventColor, eventButton, descRoot, selectMark,
              descLabel)
};
