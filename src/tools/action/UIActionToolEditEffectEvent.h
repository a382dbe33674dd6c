#pragma once

#include "tools/action/UIActionToolSubEditor.h"

class Button;
class InputField;

/// Edits effect events.
class UIActionToolEditEffectEvent final : public UIActionToolSubEditor {
public:
    std::string Edited(float inTime) const override;

private:
    void SetData(const std::string& inEventText) override;

    Ref<InputField> nameInput;
    Ref<InputField> offset;
    Ref<InputField> rotation;
    Ref<InputField> scale;
    Ref<Button> parentButton;
    Ref<SceneObject> parentActiveMark;

    COMPONENT(UIActionToolEditEffectEvent, UIActionToolSubEditor, nameInput, offset, rotation, scale, parentButton,
              parentActiveMark)
};
