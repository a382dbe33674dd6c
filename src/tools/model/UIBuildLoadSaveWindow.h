/*
 * Declares the component that owns both name prompts and reports to a UIBuildSceneManager.
 */
#pragma once

#include "engine/scene/Component.h"

class Button;
class InputField;
class UIBuildSceneManager;

/// The model tool's two windows that ask for a table's name.
class UIBuildLoadSaveWindow final : public Component {
public:
    void SetInit(UIBuildSceneManager& inEventSender);
    void ShowLoadWindow();
    void ShowSaveWindow();

private:
    void OnCancel();
    void OnLoadConfirmBtn();
    void OnSaveConfirmBtn();

    Ref<SceneObject> loadRoot, saveRoot;
    Ref<InputField> loadInput, saveInput;
    Ref<Button> loadConfirmButton, loadCancelButton, saveConfirmButton, saveCancelButton;

    // Handed over by SetInit and not part of the COMPONENT list below. ShowSaveWindow and both
    // confirm handlers dereference it, so SetInit has to come before them.
    Ref<UIBuildSceneManager> eventSender;

    COMPONENT(UIBuildLoadSaveWindow, Component, loadRoot, saveRoot, loadInput, saveInput, loadConfirmButton,
              loadCancelButton, saveConfirmButton, saveCancelButton)
};
