#pragma once

#include "stages/GameSceneManager.h"

class UIWorldManager;

/// The lobby's hub: it brings on the hero and the goddess and hands over to the lobby's screens.
class WorldSceneManager final : public GameSceneManager {
public:
    void SetInitStage() override;

    Ref<UIWorldManager> worldManager;

private:
    void MakeHero();
    void MakeGoddess();
    Routine Cor_HeroShowUp();
    Routine Cor_CheckAnim();

    Ref<SceneObject> boxObject;  // the toy box that the hero rises from after a death

    COMPONENT(WorldSceneManager, GameSceneManager, worldManager, boxObject)
};
