#pragma once

#include <vector>

#include "stages/GameSceneManager.h"

class ADialogActor;
class Camera;
class ClipPlayer;
class Grid;
class TweenRotation;

/// The intro without the fight: the kid clicks the game open in his room and is pulled in through the monitor.
class IntroSceneManager final : public GameSceneManager {
public:
    void SetInitStage() override;

private:
    Routine Step1();
    void OnEndStep1();
    Routine Step2();
    Routine Step3();
    void OnEndStep3();
    Routine Step4();
    void OnEndStep4();
    Routine Step5();

    Ref<Camera> mainCamera;
    Ref<ADialogActor> dialogActor;
    Ref<SceneObject> doneObject;
    Ref<SceneObject> fadeObject;
    std::vector<Ref<SceneObject>> textObjects;
    Ref<Grid> textGrid;
    Ref<ClipPlayer> mouseAnim;
    Ref<TweenRotation> iconRotation;  // its duration is the time of one turn
    Ref<SceneObject> portalObject;
    Ref<SceneObject> outSideCameraPos;
    Ref<SceneObject> inSideCameraPos;

    COMPONENT(IntroSceneManager, GameSceneManager, mainCamera, dialogActor, doneObject, fadeObject, textObjects,
              textGrid, mouseAnim, iconRotation, portalObject, outSideCameraPos, inSideCameraPos)
};
