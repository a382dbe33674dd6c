#pragma once

#include "stages/GameSceneManager.h"

class UIWorldManager;

/// The lobby's hub: it brings on the hero and the goddess and hands over to the lobby's screens.
class WorldSceneManager final : public GameSceneManager {
public:
    void SetInitStage() override;
    /// The goddess who speaks in a talk's window is the one who floats in the court: while the window shows her, the
    /// court's figure of her is gone, and she comes back as she was once it no longer does.
    void OnTalkSpeakersChanged() override;

    Ref<UIWorldManager> worldManager;

private:
    void MakeHero();
    void MakeGoddess();
    Routine Cor_HeroShowUp();
    Routine Cor_CheckAnim();

    Ref<SceneObject> boxObject;  // the toy box that the hero rises from after a death

    COMPONENT(WorldSceneManager, GameSceneManager, worldManager, boxObject)
};
