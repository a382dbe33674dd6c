#pragma once

#include <functional>
#include <string>

#include "data/services/BackKeyManager.h"

class Button;
class Label;

/// The box with one button. A notice outlives the scene it was shown in, such as the one that the language has
/// changed over the lobby that the change reloads: the back key reaches it in the next scene too.
class UIDialogConfirm final : public Component, public IBackKeyPopUp {
public:
    void SetInit();
    void OnFrame() override;
    void ShowConfirm(const std::string& desc, std::function<void()> confirmEvent);
    void BackKeyResponse() override { OnConfirmBtn(); }
    bool IsOverTheScene() const override { return true; }

private:
    void OnConfirmBtn();

    Ref<SceneObject> confirmRoot;
    Ref<Label> confirmDescLabel;
    Ref<Button> confirmButton;
    std::function<void()> onConfirmEvent;
    int shownInScene = 0;  // the world's scene load count when it last went on the scene's back-key stack

    COMPONENT(UIDialogConfirm, Component, confirmRoot, confirmDescLabel, confirmButton)
};
