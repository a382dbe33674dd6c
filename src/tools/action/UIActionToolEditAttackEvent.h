#pragma once

#include "tools/action/UIActionToolSubEditor.h"

class Button;
class InputField;
class PopupList;

/// Edits attack events.
class UIActionToolEditAttackEvent final : public UIActionToolSubEditor {
public:
    std::string Edited(float inTime) const override;

private:
    void SetData(const std::string& inEventText) override;

    Ref<InputField> prefabInput;
    Ref<InputField> offset;
    Ref<InputField> scale;
    Ref<InputField> rot;
    Ref<InputField> hitLevel;
    Ref<InputField> hitName;
    Ref<Button> bulletActiveButton;
    Ref<Button> parentActiveButton;
    Ref<SceneObject> bulletActiveMark;
    Ref<SceneObject> parentActiveMark;
    Ref<PopupList> buffPopup;

    COMPONENT(UIActionToolEditAttackEvent, UIActionToolSubEditor, prefabInput, offset, scale, rot, hitLevel, hitName,
              bulletActiveButton, parentActiveButton, bulletActiveMark, parentActiveMark, buffPopup)
};
