/*
 * Keeps the state of the intro's fight and the references to its room, walls and hints. It is
 * driven from outside by the scene's triggers and by the base class's hooks for the start and for
 * deaths, and step ties these together. Inside, routines and private On methods alternate: a
 * routine starts a talk, and the talk's end calls the method that starts the next routine.
 */
#pragma once

#include <vector>

#include "stages/GameSceneManager.h"

class ADialogActor;
class Camera;
class Grid;
class TutoMonsterBuilder;

/// The first launch: a child's room, an old computer, and the short fight inside its game that pulls him in.
class IntroGameManager final : public GameSceneManager {
public:
    enum class IntroStep { ShowDone, GameStart, EnemyShow1, EnemyShow2, EnterPortal };
    // Repeats the enumerators for Boost.Describe, so a new step has to be added to both lists to
    // be described.
    BOOST_DESCRIBE_NESTED_ENUM(IntroStep, ShowDone, GameStart, EnemyShow1, EnemyShow2, EnterPortal)

    void SetInitStage() override;
    void OnDieActor(AActorBase* inActor) override;

    // What the scene's triggers report
    void OnWallTrigger();
    void OnEndPortal();

    // Step4 moves it to GameStart, and OnWallTrigger takes it on from there.
    IntroStep step = IntroStep::ShowDone;

private:
    void MakeHero();
    Routine Cor_KeepHeroStanding();
    void MakeMonster() {}
    Routine ShowDone();
    void OnEndStep1();
    Routine Step2();
    Routine Step3();
    void OnEndStep3();
    Routine Step4();
    Routine Cor_EndDirection();
    void OnEndEndDirection();
    Routine Cor_WaitEndConversation();
    void OnEndDirection1();
    Routine Cor_EnterPortal();
    void OpenWall(SceneObject& ioWall);

    Ref<Camera> dialogCamera;
    // Switched off and on together with dialogCamera.
    Ref<Camera> renderTexCamera;
    Ref<ADialogActor> dialogActor;
    std::vector<Ref<TutoMonsterBuilder>> totuMonsters_1;
    std::vector<Ref<TutoMonsterBuilder>> totuMonsters_2;
    Ref<SceneObject> doneObject;
    std::vector<Ref<SceneObject>> textObjects;  // the boot lines, shown one by one
    Ref<Grid> textGrid;
    Ref<SceneObject> fadeObject;
    Ref<SceneObject> outSideCameraPos;
    Ref<SceneObject> inSideCameraPos;
    Ref<SceneObject> monitorCamerapos;
    Ref<SceneObject> wallObject_1;  // shut until the first wave is dead
    // Shut until the second wave is dead.
    Ref<SceneObject> wallObject_2;
    Ref<SceneObject> endEffect_1;
    Ref<SceneObject> portalObject;
    Ref<SceneObject> uiMoveObject;
    Ref<SceneObject> uiAttackObject;
    // Set by the first OnEndPortal and not cleared again, so the departure runs once.
    bool isLeaving = false;

    COMPONENT(IntroGameManager, GameSceneManager, dialogCamera, renderTexCamera, dialogActor, totuMonsters_1,
              totuMonsters_2, doneObject, textObjects, textGrid, fadeObject, outSideCameraPos, inSideCameraPos,
              monitorCamerapos, wallObject_1, wallObject_2, endEffect_1, portalObject, uiMoveObject, uiAttackObject)
};
