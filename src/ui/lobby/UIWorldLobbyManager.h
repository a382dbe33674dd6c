#pragma once

#include "data/services/BackKeyManager.h"
#include "engine/scene/Component.h"

class Button;
class UIWorldManager;

/// The lobby menu: the ways to the hero, the dungeons, growth and the options. Its back key asks about quitting.
class UIWorldLobbyManager final : public Component, public IBackKeyPopUp {
public:
    void SetInit(UIWorldManager& inEventSender);
    void ShowLobby();
    void DisableWindow();
    void BackKeyResponse() override;

    Ref<SceneObject> lobbyRoot;

private:
    void OnModelBtn();
    void OnDungeonBtn();
    void OnBuildUpBtn();
    void OnOptionBtn();
    void OnQuitGame();

    Ref<Button> modelButton, dungeonButton, buildUpButton, optionButton;
    Ref<UIWorldManager> eventSender;

    COMPONENT(UIWorldLobbyManager, Component, lobbyRoot, modelButton, dungeonButton, buildUpButton, optionButton)
};
