/*
 * Declares the effect panel, whose private overrides are called through the base class.
 */
#pragma once

#include "tools/action/UIActionToolSubEditor.h"

class Button;
class InputField;

/// Edits effect events.
class UIActionToolEditEffectEvent final : public UIActionToolSubEditor {
private:
    void BindWidgets() override;
    void SetData(const std::string& inEventText) override;
    std::string Edited(float inTime) const override;
    void OnActiveBtn();

    Ref<InputField> nameInput;
    Ref<InputField> offset;
    Ref<InputField> rotation;
    Ref<InputField> scale;
    Ref<Button> parentButton;
    Ref<SceneObject> parentActiveMark;

    // Holds what the mark shows; Edited reads this and not the mark.
    bool isParentActive = false;

    COMPONENT(UIActionToolEditEffectEvent, UIActionToolSubEditor, nameInput, offset, rotation, scale, parentButton,
              parentActiveMark)
};
