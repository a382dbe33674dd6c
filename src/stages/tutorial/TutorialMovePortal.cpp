#include "stages/tutorial/TutorialMovePortal.h"

#include "actors/AHeroActor.h"
#include "stages/GameSceneManager.h"

REGISTER_COMPONENT(TutorialMovePortal)

void TutorialMovePortal::OnEnter(Collider&) {
    // He comes in facing the way his point faces, into the next yard, from whichever side he walked into this one.
    GameSceneManager& stage = GameSceneManager::Instance();
    stage.heroActor->Object().SetRotation(movePos->Rotation());
    stage.OnMoveHero(movePos->Position());
}
