/*
 * Gives the event panels their common course: ShowEdit fills the widgets and shows the panel, and
 * OnChangeBtn turns them back into text and passes it to the window.
 */
#include "tools/action/UIActionToolSubEditor.h"

#include "engine/core/Log.h"
#include "tools/action/EventEdits.h"
#include "tools/action/UIActionToolEditEvent.h"

REGISTER_COMPONENT(UIActionToolSubEditor)

void UIActionToolSubEditor::SetInit(UIActionToolEditEvent* inEventSender) {
    eventSender = inEventSender;
    BindWidgets();
    root->Hide();
}

void UIActionToolSubEditor::ShowEdit(AnimationClip* inClip, int inEventIndex) {
    animClip = inClip;
    eventIndex = inEventIndex;
    SetData(animClip->events.at(eventIndex).stringParameter);
    root->Show();
}

bool UIActionToolSubEditor::OnChangeBtn() {
    std::string edited;
    try {
        // Edited runs before anything is stored, so a DataError leaves the clip as it was.
        edited = Edited(EventEdits::RoundTime(animClip->events.at(eventIndex).time));
    } catch (const DataError& failure) {
        Log::Warning("The event is unchanged: {}", failure.what());
        return false;
    }
    eventSender->OnChangeEventData(edited);
    return true;
}
