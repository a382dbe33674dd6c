#include "tools/action/UIActionToolEditAttackEvent.h"

#include "data/csv/CsvCell.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/PopupList.h"
#include "tools/action/EventEdits.h"

REGISTER_COMPONENT(UIActionToolEditAttackEvent)

std::string UIActionToolEditAttackEvent::Edited(float inTime) const {
    AnimAttackEvent eventData;
    eventData.prefab = prefabInput->GetValue();
    eventData.offset = EventEdits::ParseVector(offset->GetValue());
    eventData.scale = EventEdits::ParseVector(scale->GetValue());
    eventData.rot = EventEdits::ParseVector(rot->GetValue());
    CsvCell::Read(hitLevel->GetValue(), eventData.hitLevel);
    eventData.hitAnimName = hitName->GetValue();
    eventData.isBulletTime = bulletActiveMark->IsActive();
    eventData.parent = parentActiveMark->IsActive();
    CsvCell::Read(buffPopup->GetValue(), eventData.buff);
    eventData.time = inTime;
    return ToJson(eventData);
}

void UIActionToolEditAttackEvent::SetData(const std::string& inEventText) {
    const auto eventData = FromJson<AnimAttackEvent>(inEventText);
    prefabInput->SetValue(eventData.prefab);
    offset->SetValue(EventEdits::VectorText(eventData.offset));
    scale->SetValue(EventEdits::VectorText(eventData.scale));
    rot->SetValue(EventEdits::VectorText(eventData.rot));
    hitLevel->SetValue(std::to_string(eventData.hitLevel));
    hitName->SetValue(eventData.hitAnimName);
    BindToggle(*bulletActiveButton, bulletActiveMark, eventData.isBulletTime);
    BindToggle(*parentActiveButton, parentActiveMark, eventData.parent);
    buffPopup->SetValue(EnumName(eventData.buff));
}
