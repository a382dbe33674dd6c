/*
 * Declares the sound panel, which has no button or popup to wire and so leaves BindWidgets as the
 * base defines it.
 */
#pragma once

#include "tools/action/UIActionToolSubEditor.h"

class InputField;
class Slider;

/// Edits sound events.
class UIActionToolEditSoundEvent final : public UIActionToolSubEditor {
private:
    void SetData(const std::string& inEventText) override;
    std::string Edited(float inTime) const override;

    Ref<InputField> nameInput;
    Ref<Slider> volume;

    COMPONENT(UIActionToolEditSoundEvent, UIActionToolSubEditor, nameInput, volume)
};
