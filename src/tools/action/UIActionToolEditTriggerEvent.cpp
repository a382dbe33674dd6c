/*
 * Shows a trigger event's kind and active flag and builds its record again from the two members
 * that the popup and the button update.
 */
#include "tools/action/UIActionToolEditTriggerEvent.h"

#include "actors/events/AnimEvent.h"
#include "data/csv/CsvCell.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PopupList.h"
#include "tools/action/EventEdits.h"

REGISTER_COMPONENT(UIActionToolEditTriggerEvent)

void UIActionToolEditTriggerEvent::BindWidgets() {
    activeButton->onClick = [this] { OnActiveBtn(); };
}

void UIActionToolEditTriggerEvent::SetData(const std::string& inEventText) {
    const auto eventData = FromJson<AnimTriggerEvent>(inEventText);
    popupList->onChange = [this] { OnChangePopup(); };
    popupString = EnumName(eventData.trigger);
    popupList->SetValue(popupString);
    ShowMark(*activeMark, isActive = eventData.active);
}

std::string UIActionToolEditTriggerEvent::Edited(float inTime) const {
    AnimTriggerEvent eventData;
    CsvCell::Read(popupString, eventData.trigger);
    eventData.active = isActive;
    // AllowedTime gets the record itself, so the trigger and the flag must be filled in first; the
    // time stored may differ from the one asked for.
    eventData.time = EventEdits::AllowedTime(eventData, inTime);
    return ToJson(eventData);
}

void UIActionToolEditTriggerEvent::OnActiveBtn() {
    ShowMark(*activeMark, isActive = !isActive);
}

void UIActionToolEditTriggerEvent::OnChangePopup() {
    popupString = popupList->GetValue();
}
