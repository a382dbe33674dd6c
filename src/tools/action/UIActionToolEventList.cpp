/*
 * Lays out a row for each event of the chosen clip and links rows, edit window and manager. A
 * pressed row reports its index, which is stored in the manager, opened in the window and marked.
 * Since rows hold indexes into the clip's events, the list is rebuilt after changes.
 */
#include "tools/action/UIActionToolEventList.h"

#include "engine/widgets/Grid.h"
#include "tools/action/UIActionToolEditEvent.h"
#include "tools/action/UIActionToolManager.h"

REGISTER_COMPONENT(UIActionToolEventList)

void UIActionToolEventList::SetInit(UIActionToolManager* inEventSender) {
    eventSender = inEventSender;
    editEvent->SetInit(this);
    eventPrefab->Hide();
}

void UIActionToolEventList::SetEventList(AnimationClip* inAnimClip) {
    animClip = inAnimClip;
    CreateEventList();
    editEvent->DisableEventEdit();
}

void UIActionToolEventList::OnSelectEventSlot(int inIndex) {
    eventSender->currentSelectEventIndex = inIndex;
    editEvent->ShowEventEdit(animClip, inIndex);
    SelectSlot(inIndex);
}

void UIActionToolEventList::SelectSlot(int inIndex) {
    // An index of -1 matches no row and so clears the marks.
    for (const auto& row : rows.Active()) row->SetSelectMark(row->EventIndex() == inIndex);
}

void UIActionToolEventList::OnUpdateSlotList() {
    CreateEventList();
    editEvent->ShowEventEdit(animClip, eventSender->currentSelectEventIndex);
    SelectSlot(eventSender->currentSelectEventIndex);
}

void UIActionToolEventList::OnChangeEvent(int /*inIndex*/) {
    CreateEventList();
    editEvent->ShowEventEdit(animClip, eventSender->currentSelectEventIndex);
}

void UIActionToolEventList::CreateEventList() {
    // Rows go back to the pool first, or the old ones would stay beside the new.
    rows.ReturnAll();
    for (int i = 0; i < std::ssize(animClip->events); ++i)
        rows.Take(*eventPrefab, grid->Object(), i + 1, 4).SetInit(this, animClip, i);
    grid->Reposition();
}
