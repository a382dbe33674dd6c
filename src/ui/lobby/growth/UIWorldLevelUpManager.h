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
    void BackKeyResponse() override { OnLobbyBtn(); }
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
