/*
 * Copies a sound event's name and volume from its JSON record into the widgets and back into a new
 * record. With no flags to keep, Edited reads the widgets directly and takes only the time from
 * its caller.
 */
#include "tools/action/UIActionToolEditSoundEvent.h"

#include "actors/events/AnimEvent.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ProgressBar.h"

REGISTER_COMPONENT(UIActionToolEditSoundEvent)

void UIActionToolEditSoundEvent::SetData(const std::string& inEventText) {
    const auto eventData = FromJson<AnimSoundEvent>(inEventText);
    nameInput->SetValue(eventData.sound);
    volume->SetValue(eventData.volume);
}

std::string UIActionToolEditSoundEvent::Edited(float inTime) const {
    AnimSoundEvent eventData;
    eventData.time = inTime;
    eventData.sound = nameInput->GetValue();
    eventData.volume = volume->GetValue();
    return ToJson(eventData);
}
