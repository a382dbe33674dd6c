#pragma once

#include "data/services/BackKeyManager.h"
#include "engine/scene/Component.h"

class AHeroActor;
class Button;
class UIWorldManager;

/// The my-hero screen of the lobby: how the hero looks and what it wears.
class UIWorldMyHeroManager final : public Component, public IBackKeyPopUp {
public:
    void SetInit(UIWorldManager& inEventSender, AHeroActor& inTarget);
    void ShowMyHero();
    void DisableMyHero();
    /// Does what the lobby button does.
    void BackKeyResponse() override { OnLobbyButton(); }

private:
    void OnLobbyButton();

    Ref<SceneObject> root;
    Ref<Button> lobbyButton;
    Ref<UIWorldManager> eventSender;
    Ref<AHeroActor> target;

    COMPONENT(UIWorldMyHeroManager, Component, root, lobbyButton)
};
