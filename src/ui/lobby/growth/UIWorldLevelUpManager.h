#pragma once

#include "data/services/BackKeyManager.h"
#include "engine/scene/Component.h"

class Button;
class UIWorldHeroGrowth;
class UIWorldManager;
class UIWorldStoryBook;

/// The lobby's level-up screen: hero growth, the story book and the door to the craft stage.
class UIWorldLevelUpManager final : public Component, public IBackKeyPopUp {
public:
    void SetInit(UIWorldManager& inEventSender);
    void ShowBuildUpLevel();
    void DisAbleBuildUp();
    /// One level up: out of the story book or the stats panel open over the screen, as its close button, else to the
    /// lobby.
    void BackKeyResponse() override;
    void OnLobbyBtn();
    void OnOpenStroyBook();
    /// Enters the craft stage at once; it takes no tickets.
    void OnCraftDungeonBtn();

private:
    Ref<SceneObject> root;
    Ref<UIWorldStoryBook> storyBook;
    Ref<UIWorldHeroGrowth> heroGrowth;
    Ref<Button> storyBookButton, lobbyButton, craftDungeonBtn;
    Ref<UIWorldManager> eventSender;

    COMPONENT(UIWorldLevelUpManager, Component, root, storyBook, heroGrowth, storyBookButton, lobbyButton,
              craftDungeonBtn)
};
