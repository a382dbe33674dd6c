#include "tools/action/UIActionToolEditEvent.h"

#include "data/dialog/UIDialog.h"
#include "engine/core/Log.h"
#include "engine/widgets/Button.h"
#include "tools/action/EventEdits.h"
#include "tools/action/UIActionToolEventList.h"
#include "tools/action/UIActionToolSubEditor.h"

REGISTER_COMPONENT(UIActionToolEditEvent)

void UIActionToolEditEvent::SetInit(UIActionToolEventList* inEventSender) {
    eventSender = inEventSender;
    changeButton->onClick = [this] { OnChangeBtn(); };
    DisableEventEdit();
}

void UIActionToolEditEvent::ShowEventEdit(AnimationClip* inClip, int inIndex) {
    DisableEventEdit();
    if (inIndex < 0) return;
    animClip = inClip;
    currentIndex = inIndex;
    const std::string& text = animClip->events.at(inIndex).stringParameter;
    const std::array editors{attackEvent, effectEvent, triggerEvent, soundEvent};
    for (const auto& editor : editors) editor->DisableEdit();
    currentEditor = editors.at(static_cast<size_t>(FromJson<AnimEvent>(text).type));
    currentEditor->ShowEdit(text);
    root->Show();
}

void UIActionToolEditEvent::OnChangeBtn() {
    ClipEvent& event = animClip->events.at(currentIndex);
    try {
        event.stringParameter = currentEditor->Edited(EventEdits::RoundTime(event.time));
    } catch (const DataError& failure) {
        Log::Warning("The event is unchanged: {}", failure.what());
        return;
    }
    event.time = FromJson<AnimEvent>(event.stringParameter).time;
    eventSender->OnUpdateSlotList();
    UIDialog::Instance().ShowSlideMessage("적용 되었습니다");
}
