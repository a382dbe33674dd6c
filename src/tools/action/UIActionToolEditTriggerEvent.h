#pragma once

#include "tools/action/UIActionToolSubEditor.h"

class Button;
class PopupList;

/// Edits trigger events.
class UIActionToolEditTriggerEvent final : public UIActionToolSubEditor {
public:
    std::string Edited(float inTime) const override;

private:
    void SetData(const std::string& inEventText) override;

    Ref<PopupList> popupList;
    Ref<Button> activeButton;
    Ref<SceneObject> activeMark;

    COMPONENT(UIActionToolEditTriggerEvent, UIActionToolSubEditor, popupList, activeButton, activeMark)
};
