/*
 * Opens the panel that fits the selected event and puts the edited record back into the clip.
 * ShowEventEdit parses the type from the record and shows one of four panels; the change button
 * asks that panel for its text, which returns through OnChangeEventData. The event list is then
 * told and opens the selected event again, so the panel is refilled from the stored record.
 */
#include "tools/action/UIActionToolEditEvent.h"

#include "actors/events/AnimEvent.h"
#include "data/dialog/UIDialog.h"
#include "engine/widgets/Button.h"
#include "tools/action/EventEdits.h"
#include "tools/action/UIActionToolEventList.h"
#include "tools/action/UIActionToolSubEditor.h"

REGISTER_COMPONENT(UIActionToolEditEvent)

void UIActionToolEditEvent::SetInit(UIActionToolEventList* inEventSender) {
    eventSender = inEventSender;
    changeButton->onClick = [this] { OnChangeBtn(); };
    for (const auto& editor : {attackEvent, effectEvent, triggerEvent, soundEvent}) editor->SetInit(this);
    DisableEventEdit();
}

void UIActionToolEditEvent::ShowEventEdit(AnimationClip* inClip, int inIndex) {
    if (inIndex < 0) return DisableEventEdit();
    animClip = inClip;
    currentIndex = inIndex;
    DisableAllEditWindow();
    root->Show();
    const auto eventData = FromJson<AnimEvent>(animClip->events.at(inIndex).stringParameter);
    eventTime = EventEdits::RoundTime(eventData.time);
    currenType = eventData.type;
    EditorOf(currenType).ShowEdit(animClip, currentIndex);
}

void UIActionToolEditEvent::DisableAllEditWindow() {
    for (const auto& editor : {attackEvent, effectEvent, triggerEvent, soundEvent}) editor->DisableEdit();
}

void UIActionToolEditEvent::OnChangeBtn() {
    if (EditorOf(currenType).OnChangeBtn()) UIDialog::Instance().ShowSlideMessage("적용 되었습니다");
}

void UIActionToolEditEvent::OnChangeEventData(const std::string& inData) {
    ClipEvent& event = animClip->events.at(currentIndex);
    // The new event is built before it is assigned, so functionName is still the old one's.
    event = {EventEdits::RoundTime(eventTime), event.functionName, inData};
    eventSender->OnChangeEvent(currentIndex);
}

UIActionToolSubEditor& UIActionToolEditEvent::EditorOf(GameDefine::AnimEventType inType) const {
    // The enum's value is the index, so this order must match AnimEventType; a value past the last
    // panel makes at throw.
    return *std::array{attackEvent, effectEvent, triggerEvent, soundEvent}.at(static_cast<size_t>(inType));
}
