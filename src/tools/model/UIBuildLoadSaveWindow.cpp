/*
 * Runs the model tool's load and save prompts and passes the entered name to the scene manager.
 * SetInit must come first, since it stores that manager and wires the buttons. Each prompt ends in
 * OnCancel, which hides both windows.
 */
#include "tools/model/UIBuildLoadSaveWindow.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "tools/model/UIBuildSceneManager.h"

namespace {

void AskForName(SceneObject& ioWindow, InputField& ioInput, const std::string& inSuggestion) {
    ioWindow.Show();
    ioInput.SetValue(inSuggestion);
    ioInput.OnClick();  // takes the keyboard
}

}  // namespace

REGISTER_COMPONENT(UIBuildLoadSaveWindow)

void UIBuildLoadSaveWindow::SetInit(UIBuildSceneManager& inEventSender) {
    eventSender = &inEventSender;
    loadConfirmButton->onClick = [this] { OnLoadConfirmBtn(); };
    saveConfirmButton->onClick = [this] { OnSaveConfirmBtn(); };
    loadCancelButton->onClick = saveCancelButton->onClick = [this] { OnCancel(); };
    // Each window is moved to its parent's origin, and OnCancel below then hides both until one is
    // asked for.
    loadRoot->SetLocalPosition(Vec3{0});
    saveRoot->SetLocalPosition(Vec3{0});
    OnCancel();
}

void UIBuildLoadSaveWindow::ShowLoadWindow() {
    AskForName(*loadRoot, *loadInput, "");
}

void UIBuildLoadSaveWindow::ShowSaveWindow() {
    AskForName(*saveRoot, *saveInput, eventSender->SaveFileName());
}

void UIBuildLoadSaveWindow::OnCancel() {
    loadRoot->Hide();
    saveRoot->Hide();
}

void UIBuildLoadSaveWindow::OnLoadConfirmBtn() {
    eventSender->OnLoadConfirm(loadInput->GetValue());
    OnCancel();
}

void UIBuildLoadSaveWindow::OnSaveConfirmBtn() {
    // The window closes whatever the manager makes of the name; a refused one has to be entered
    // again.
    eventSender->OnSaveConfirm(saveInput->GetValue());
    OnCancel();
}
