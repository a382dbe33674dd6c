/*
 * Moves an attack event between its JSON record and the widgets of one panel. SetData parses the
 * record and fills the widgets, button and popup callbacks keep three members up to date, and
 * Edited builds a new record from the widgets and those members. Nothing is written to the clip
 * here; the text that Edited returns goes back through the base class.
 */
#include "tools/action/UIActionToolEditAttackEvent.h"

#include "actors/events/AnimEvent.h"
#include "data/csv/CsvCell.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/PopupList.h"
#include "tools/action/EventEdits.h"

REGISTER_COMPONENT(UIActionToolEditAttackEvent)

void UIActionToolEditAttackEvent::BindWidgets() {
    bulletActiveButton->onClick = [this] { OnActiveBtn(); };
    parentActiveButton->onClick = [this] { OnActiveParentBtn(); };
    buffPopup->onChange = [this] { OnChangePopup(); };
}

void UIActionToolEditAttackEvent::SetData(const std::string& inEventText) {
    const auto eventData = FromJson<AnimAttackEvent>(inEventText);
    prefabInput->SetValue(eventData.prefab);
    offset->SetValue(EventEdits::VectorText(eventData.offset));
    scale->SetValue(EventEdits::VectorText(eventData.scale));
    rot->SetValue(EventEdits::VectorText(eventData.rot));
    hitLevel->SetValue(std::to_string(eventData.hitLevel));
    hitName->SetValue(eventData.hitAnimName);
    // The assignment inside the call sets the flag that Edited reads and the mark in one step, so
    // the two agree.
    ShowMark(*bulletActiveMark, isBulletActive = eventData.isBulletTime);
    ShowMark(*parentActiveMark, isParentActive = eventData.parent);
    // Set here directly, so Edited has the right name even if the popup is never touched.
    popupString = EnumName(eventData.buff);
    buffPopup->SetValue(popupString);
}

std::string UIActionToolEditAttackEvent::Edited(float inTime) const {
    AnimAttackEvent eventData;
    // The panel has no widget for the time, so the caller supplies it.
    eventData.time = inTime;
    eventData.prefab = prefabInput->GetValue();
    eventData.offset = EventEdits::ParseVector(offset->GetValue());
    eventData.scale = EventEdits::ParseVector(scale->GetValue());
    eventData.rot = EventEdits::ParseVector(rot->GetValue());
    CsvCell::Read(hitLevel->GetValue(), eventData.hitLevel);
    eventData.hitAnimName = hitName->GetValue();
    eventData.isBulletTime = isBulletActive;
    eventData.parent = isParentActive;
    CsvCell::Read(popupString, eventData.buff);
    return ToJson(eventData);
}

void UIActionToolEditAttackEvent::OnActiveBtn() {
    ShowMark(*bulletActiveMark, isBulletActive = !isBulletActive);
}

void UIActionToolEditAttackEvent::OnActiveParentBtn() {
    ShowMark(*parentActiveMark, isParentActive = !isParentActive);
}

void UIActionToolEditAttackEvent::OnChangePopup() {
    popupString = buffPopup->GetValue();
}
