#include "stages/tutorial/TutorialMovePortal.h"

#include "stages/GameSceneManager.h"

REGISTER_COMPONENT(TutorialMovePortal)

void TutorialMovePortal::OnEnter(Collider&) {
    GameSceneManager::Instance().OnMoveHero(movePos->Position());
}
