#include "tools/action/UIActionToolEditEffectEvent.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "tools/action/EventEdits.h"

REGISTER_COMPONENT(UIActionToolEditEffectEvent)

std::string UIActionToolEditEffectEvent::Edited(float inTime) const {
    AnimEffectEvent eventData;
    eventData.effectName = nameInput->GetValue();
    eventData.offset = EventEdits::ParseVector(offset->GetValue());
    eventData.rotation = EventEdits::ParseVector(rotation->GetValue());
    eventData.scale = EventEdits::ParseVector(scale->GetValue());
    eventData.parent = parentActiveMark->IsActive();
    eventData.time = inTime;
    return ToJson(eventData);
}

void UIActionToolEditEffectEvent::SetData(const std::string& inEventText) {
    const auto eventData = FromJson<AnimEffectEvent>(inEventText);
    nameInput->SetValue(eventData.effectName);
    offset->SetValue(EventEdits::VectorText(eventData.offset));
    rotation->SetValue(EventEdits::VectorText(eventData.rotation));
    scale->SetValue(EventEdits::VectorText(eventData.scale));
    BindToggle(*parentButton, parentActiveMark, eventData.parent);
}
