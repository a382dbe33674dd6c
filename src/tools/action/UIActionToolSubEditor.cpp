#include "tools/action/UIActionToolSubEditor.h"

#include "engine/widgets/Button.h"

REGISTER_COMPONENT(UIActionToolSubEditor)

void UIActionToolSubEditor::ShowEdit(const std::string& inEventText) {
    SetData(inEventText);
    root->Show();
}

void UIActionToolSubEditor::BindToggle(Button& ioButton, Ref<SceneObject> inMark, bool inValue) {
    inMark->SetActive(inValue);
    ioButton.onClick = [inMark] { inMark->SetActive(!inMark->IsActive()); };
}
