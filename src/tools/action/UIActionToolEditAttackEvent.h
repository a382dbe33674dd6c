/*
 * Declares the attack panel, which reads typed values from its text fields but keeps the two flags
 * and the buff name in members. Its private overrides are reached through the base class.
 */
#pragma once

#include "tools/action/UIActionToolSubEditor.h"

class Button;
class InputField;
class PopupList;

/// Edits attack events.
class UIActionToolEditAttackEvent final : public UIActionToolSubEditor {
private:
    void BindWidgets() override;
    void SetData(const std::string& inEventText) override;
    std::string Edited(float inTime) const override;
    void OnActiveBtn();  // bullet time
    void OnActiveParentBtn();
    void OnChangePopup();

    Ref<InputField> prefabInput;
    Ref<InputField> offset;
    Ref<InputField> scale;
    Ref<InputField> rot;
    Ref<InputField> hitLevel;
    Ref<InputField> hitName;
    Ref<Button> bulletActiveButton;
    Ref<SceneObject> bulletActiveMark;
    Ref<Button> parentActiveButton;
    Ref<SceneObject> parentActiveMark;
    Ref<PopupList> buffPopup;  // shows the chosen name itself

    // Name of the chosen buff, turned back into the enum value only in Edited.
    std::string popupString;
    // The flags are the state; the marks only show them.
    bool isBulletActive = false;
    bool isParentActive = false;

    COMPONENT(UIActionToolEditAttackEvent, UIActionToolSubEditor, prefabInput, offset, scale, rot, hitLevel, hitName,
              bulletActiveButton, bulletActiveMark, parentActiveButton, parentActiveMark, buffPopup)
};
