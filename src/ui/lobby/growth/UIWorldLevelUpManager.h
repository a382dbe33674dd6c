#pragma once

#include "data/services/BackKeyManager.h"
#include "engine/scene/Component.h"

class Button;
class UIWorldManager;

/// The level-up screen of the lobby: hero growth, the story book and the way to the craft stage.
class UIWorldLevelUpManager final : public Component, public IBackKeyPopUp {
public:
    void SetInit(UIWorldManager& inEventSender);
    void ShowBuildUpLevel();
    void DisAbleBuildUp();
    /// Back to the lobby menu.
    void BackKeyResponse() override { OnLobbyBtn(); }

private:
    void OnLobbyBtn();

    Ref<SceneObject> root;
    Ref<Button> lobbyButton;
    Ref<UIWorldManager> eventSender;

    COMPONENT(UIWorldLevelUpManager, Component, root, lobbyButton)
};
