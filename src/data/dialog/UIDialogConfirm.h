#pragma once

#include <functional>
#include <string>

#include "data/services/BackKeyManager.h"

class Button;
class Label;

/// The box with one button.
class UIDialogConfirm final : public Component, public IBackKeyPopUp {
public:
    void SetInit();
    void ShowConfirm(const std::string& desc, std::function<void()> confirmEvent);
    void BackKeyResponse() override { OnConfirmBtn(); }

private:
    void OnConfirmBtn();

    Ref<SceneObject> confirmRoot;
    Ref<Label> confirmDescLabel;
    Ref<Button> confirmButton;
    std::function<void()> onConfirmEvent;

    COMPONENT(UIDialogConfirm, Component, confirmRoot, confirmDescLabel, confirmButton)
};
