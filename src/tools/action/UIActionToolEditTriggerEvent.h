/*
 * Declares the trigger panel, whose state is a flag and a name; the widgets display them and
 * report changes.
 */
#pragma once

#include "tools/action/UIActionToolSubEditor.h"

class Button;
class PopupList;

/// Edits trigger events.
class UIActionToolEditTriggerEvent final : public UIActionToolSubEditor {
private:
    void BindWidgets() override;
    void SetData(const std::string& inEventText) override;
    std::string Edited(float inTime) const override;
    void OnActiveBtn();
    void OnChangePopup();

    Ref<PopupList> popupList;  // shows the chosen name itself
    Ref<Button> activeButton;
    Ref<SceneObject> activeMark;

    bool isActive = false;
    // Name of the chosen trigger; Edited turns it back into the enum value.
    std::string popupString;

    COMPONENT(UIActionToolEditTriggerEvent, UIActionToolSubEditor, popupList, activeButton, activeMark)
};
