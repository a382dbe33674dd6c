#include "tools/action/UIActionToolEditTriggerEvent.h"

#include "data/csv/CsvCell.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PopupList.h"
#include "tools/action/EventEdits.h"

REGISTER_COMPONENT(UIActionToolEditTriggerEvent)

std::string UIActionToolEditTriggerEvent::Edited(float inTime) const {
    AnimTriggerEvent eventData;
    CsvCell::Read(popupList->GetValue(), eventData.trigger);
    eventData.active = activeMark->IsActive();
    eventData.time = EventEdits::AllowedTime(eventData, inTime);
    return ToJson(eventData);
}

void UIActionToolEditTriggerEvent::SetData(const std::string& inEventText) {
    const auto eventData = FromJson<AnimTriggerEvent>(inEventText);
    popupList->SetValue(EnumName(eventData.trigger));
    BindToggle(*activeButton, activeMark, eventData.active);
}
