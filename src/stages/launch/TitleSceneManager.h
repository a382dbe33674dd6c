#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentKind.h"

class Button;
class Label;
class LoadByNameActor;

/// The title screen: the posed cast, the start button and the reset button.
class TitleSceneManager final : public Component {
public:
    void OnFirstFrame() override;

private:
    Routine Cor_Start();
    void OnStartBtn();
    void StartGame();
    /// Asks whether to wipe the account.
    void OnReset();
    /// Wipes the account and the preferences, and quits.
    void EraseAccount();

    std::vector<Ref<LoadByNameActor>> actors;
    Ref<Button> startButton;
    Ref<Button> resetButton;
    Ref<Label> versionLabel;
    bool start = false;  // the start button has been pressed

    COMPONENT(TitleSceneManager, Component, actors, startButton, resetButton, versionLabel)
};
