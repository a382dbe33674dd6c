/*
 * Shows one event as a slider position along the clip's length and writes a new time into the clip
 * when a drag ends. Pressing selects the event through the list and opens a description that
 * follows the slider. The clip is changed only in OnChangeSlider, which then has the list rebuild
 * its rows.
 */
#include "tools/action/UIActionToolEventSlot.h"

#include "data/dialog/UIDialog.h"
#include "data/helpers/ColorFunctions.h"
#include "data/widgets/UICustomButton.h"
#include "engine/core/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "tools/action/EventEdits.h"
#include "tools/action/UIActionToolEventList.h"

REGISTER_COMPONENT(UIActionToolEventSlot)

void UIActionToolEventSlot::SetInit(UIActionToolEventList* inEventSender, AnimationClip* inClip, int inEventIndex) {
    eventSender = inEventSender;
    animClip = inClip;
    eventIndex = inEventIndex;
    eventData = FromJson<AnimEvent>(animClip->events.at(eventIndex).stringParameter);
    maxLength = animClip->length;
    currentLength = eventData.time;

    eventButton->onStartPressEvent = [this] { OnPressStart(); };
    eventButton->onPressEvent = [this] { OnPress(); };
    eventButton->onEndPressEvent = [this] { OnPressEnd(); };
    eventTimeSlider->onDragFinished = [this] { OnChangeSlider(); };
    // The slider works in fractions: 0.5 seconds in a clip of 2 gives 0.25, and a clip without
    // length gives 0 instead of a division by zero.
    eventTimeSlider->SetValue(maxLength > 0 ? currentLength / maxLength : 0);
    eventColor->color = StaticFunction::GetEventColor(eventData.type);
    selectMark->Hide();
    descRoot->Hide();
}

void UIActionToolEventSlot::SetSelectMark(bool isActive) {
    selectMark->SetActive(isActive);
}

void UIActionToolEventSlot::OnPressStart() {
    descRoot->Show();
    eventSender->OnSelectEventSlot(eventIndex);
}

void UIActionToolEventSlot::OnPress() {
    descLabel->SetText(EnumName(eventData.type) + ("\n" + Text::FromFloat(eventTimeSlider->GetValue() * maxLength)));
}

void UIActionToolEventSlot::OnPressEnd() {
    descRoot->Hide();
}

void UIActionToolEventSlot::OnChangeSlider() {
    currentLength = eventTimeSlider->GetValue() * maxLength;
    ClipEvent& event = animClip->events.at(eventIndex);
    float time = EventEdits::RoundTime(currentLength);
    if (eventData.type == GameDefine::AnimEventType::Trigger) {
        // eventData was read as a plain AnimEvent, so the record is parsed again as the trigger
        // event that AllowedTime takes.
        const float allowed = EventEdits::AllowedTime(FromJson<AnimTriggerEvent>(event.stringParameter), time);
        if (allowed != time) {
            time = currentLength = allowed;
            UIDialog::Instance().ShowSlideMessage("루트모션은 0.1초 이상으로만 셋팅 가능합니다");
        }
    }

    // Only the time changes, whatever else the record holds.
    Value record = Value::FromJson(event.stringParameter);
    record.Set("time", WriteValue(time));
    // The time stands both in the record and in the clip event, and the two are set together.
    event.stringParameter = record.ToJson();
    event.time = time;
    // Must come last, as the rebuild returns this row to the pool and may set it up for another
    // event.
    eventSender->OnUpdateSlotList();
}
