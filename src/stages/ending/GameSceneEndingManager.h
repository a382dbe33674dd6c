#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentKind.h"

class ADialogActor;
class Button;
class ClipPlayer;
class Sprite;

/// The last scene: the king falls, the heartstone goes home and the kid says goodbye. Not a stage: it runs by itself.
class GameSceneEndingManager final : public Component {
public:
    void OnFirstFrame() override;

    void MoveToBoss();
    // Each conversation's end starts the next step
    void EndStep1();
    void EndStep2();
    void EndStep3();
    void EndStep4();
    void LobbyBtn();

private:
    Routine Cor_Start();
    Routine Cor_Step1();
    Routine Cor_Step2();
    Routine Cor_Step3();
    Routine Cor_Step4();
    Routine Cor_Step5();
    Routine Cor_Lobby();

    Ref<SceneObject> cameraObj;  // shaken by the lightning
    Ref<ADialogActor> heroActor;
    Ref<ADialogActor> bossActor;
    Ref<ADialogActor> goddessActor;
    Ref<SceneObject> movePos;
    Ref<SceneObject> movePos2;  // where the goddess comes to
    Ref<Sprite> fadeObject;
    Ref<SceneObject> endObject;
    Ref<Button> lobbyButton;
    Ref<ClipPlayer> endingAnim;

    COMPONENT(GameSceneEndingManager, Component, cameraObj, heroActor, bossActor, goddessActor, movePos, movePos2,
              fadeObject, endObject, lobbyButton, endingAnim)
};
