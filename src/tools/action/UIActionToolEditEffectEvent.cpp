/*
 * Fills the effect panel from an event's JSON record and builds a new record from what the panel
 * then holds. Text fields are read when Edited runs, while the parent flag is kept in a member
 * that the button flips.
 */
#include "tools/action/UIActionToolEditEffectEvent.h"

#include "actors/events/AnimEvent.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "tools/action/EventEdits.h"

REGISTER_COMPONENT(UIActionToolEditEffectEvent)

void UIActionToolEditEffectEvent::BindWidgets() {
    parentButton->onClick = [this] { OnActiveBtn(); };
}

void UIActionToolEditEffectEvent::SetData(const std::string& inEventText) {
    const auto eventData = FromJson<AnimEffectEvent>(inEventText);
    nameInput->SetValue(eventData.effectName);
    offset->SetValue(EventEdits::VectorText(eventData.offset));
    rotation->SetValue(EventEdits::VectorText(eventData.rotation));
    scale->SetValue(EventEdits::VectorText(eventData.scale));
    // Stored inverted because OnActiveBtn flips it: a record with parent true sets false here, and
    // the call turns it to true and shows the mark.
    isParentActive = !eventData.parent;
    OnActiveBtn();
}

std::string UIActionToolEditEffectEvent::Edited(float inTime) const {
    AnimEffectEvent eventData;
    eventData.time = inTime;
    eventData.effectName = nameInput->GetValue();
    eventData.offset = EventEdits::ParseVector(offset->GetValue());
    eventData.rotation = EventEdits::ParseVector(rotation->GetValue());
    eventData.scale = EventEdits::ParseVector(scale->GetValue());
    eventData.parent = isParentActive;
    return ToJson(eventData);
}

void UIActionToolEditEffectEvent::OnActiveBtn() {
    ShowMark(*parentActiveMark, isParentActive = !isParentActive);
}
