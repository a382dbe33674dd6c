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

    eventButton->onStartPressEvent = [this] {
        descRoot->Show();
        eventSender->OnSelectEventSlot(eventIndex);
    };
    eventButton->onPressEvent = [this] {
        descLabel->SetText(EnumName(eventData.type) + ("\n" + Text::FromFloat(SliderTime())));
    };
    eventButton->onEndPressEvent = [this] { descRoot->Hide(); };
    eventTimeSlider->onDragFinished = [this] { OnChangeSlider(); };
    eventTimeSlider->SetValue(animClip->length > 0 ? eventData.time / animClip->length : 0);
    eventColor->color = StaticFunction::GetEventColor(eventData.type);
    selectMark->Hide();
    descRoot->Hide();
}

void UIActionToolEventSlot::SetSelectMark(int inSelectedIndex) {
    selectMark->SetActive(inSelectedIndex == eventIndex);
}

void UIActionToolEventSlot::OnChangeSlider() {
    ClipEvent& event = animClip->events.at(eventIndex);
    const float wanted = EventEdits::RoundTime(SliderTime());
    event.time = wanted;
    if (eventData.type == GameDefine::AnimEventType::Trigger)
        event.time = EventEdits::AllowedTime(FromJson<AnimTriggerEvent>(event.stringParameter), wanted);
    if (event.time != wanted) UIDialog::Instance().ShowSlideMessage("루트모션은 0.1초 이상으로만 셋팅 가능합니다");

    Value record = Value::FromJson(event.stringParameter);
    record.Set("time", WriteValue(event.time));
    event.stringParameter = record.ToJson();
    eventSender->OnUpdateSlotList();
}

float UIActionToolEventSlot::SliderTime() const {
    return eventTimeSlider->GetValue() * animClip->length;
}
