#pragma once

#include "data/services/BackKeyManager.h"
#include "engine/scene/Component.h"
#include "ui/lobby/UIWorldManager.h"

class AHeroActor;
class Button;
class UIWorldAccManager;
class UIWorldModelManager;

/// The my-hero screen of the lobby: how the hero looks and what it wears, in two menus. What the player chooses goes
/// into the account at once, which is saved when the player leaves the screen.
class UIWorldMyHeroManager final : public Component, public IBackKeyPopUp {
public:
    enum class MyHero { Model, Acc, Max };

    void SetInit(UIWorldManager& inEventSender, AHeroActor& inTarget);
    void ShowMyHero();
    void DisableMyHero();
    /// Leaves the part editor when it is open, and else the screen.
    void BackKeyResponse() override;
    /// Moves the lobby camera for a menu or the part editor.
    void ChangeCameraType(UIWorldManager::WorldType inType);

private:
    void OnModelButton();
    void OnAccButton();
    void OnLobbyButton();
    void ChangeMenu();

    Ref<SceneObject> root;
    Ref<UIWorldModelManager> modelManager;
    Ref<UIWorldAccManager> accManager;
    Ref<Button> modelButton, accButton, lobbyButton;
    Ref<SceneObject> selectMark;  // on the chosen menu's button

    Ref<UIWorldManager> eventsender;
    Ref<AHeroActor> target;
    MyHero currentMenu = MyHero::Model;

    COMPONENT(UIWorldMyHeroManager, Component, root, modelManager, accManager, modelButton, accButton, lobbyButton,
              selectMark)
};
