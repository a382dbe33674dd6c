#include "tools/action/UIActionToolEditSoundEvent.h"

#include "engine/widgets/InputField.h"
#include "engine/widgets/ProgressBar.h"
#include "tools/action/EventEdits.h"

REGISTER_COMPONENT(UIActionToolEditSoundEvent)

std::string UIActionToolEditSoundEvent::Edited(float inTime) const {
    AnimSoundEvent eventData;
    eventData.sound = nameInput->GetValue();
    eventData.volume = volume->GetValue();
    eventData.time = inTime;
    return ToJson(eventData);
}

void UIActionToolEditSoundEvent::SetData(const std::string& inEventText) {
    const auto eventData = FromJson<AnimSoundEvent>(inEventText);
    nameInput->SetValue(eventData.sound);
    volume->SetValue(eventData.volume);
}
