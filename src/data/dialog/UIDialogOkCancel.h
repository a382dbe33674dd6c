#pragma once

#include <functional>
#include <string>

#include "data/services/BackKeyManager.h"

class Button;
class Label;

/// The box that asks a question. A question belongs to the scene that asked it: a scene change closes it unanswered,
/// since its answers would reach objects that are gone.
class UIDialogOkCancel final : public Component, public IBackKeyPopUp {
public:
    void SetInit();
    void OnFrame() override;
    void ShowOkCancelMessage(const std::string& inDesc, std::function<void()> inOkEvent,
                             std::function<void()> inCancelEvent);
    void BackKeyResponse() override { OnCancelBtn(); }
    bool IsOverTheScene() const override { return true; }

private:
    void OnOkBtn() { Close(okEvent); }
    void OnCancelBtn() { Close(cancelEvent); }
    void Close(std::function<void()> inAnswer);

    Ref<SceneObject> okCancelRoot;
    Ref<Label> descLabel;
    Ref<Button> okButton;
    Ref<Button> cancelButton;
    std::function<void()> okEvent;
    std::function<void()> cancelEvent;
    int askedInScene = 0;  // the world's scene load count when it was asked

    COMPONENT(UIDialogOkCancel, Component, okCancelRoot, descLabel, okButton, cancelButton)
};
