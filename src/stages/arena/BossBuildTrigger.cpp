/*
 * Starts the boss's advent once: it disarms, tells the scene manager, then destroys itself.
 */
#include "stages/arena/BossBuildTrigger.h"

#include "stages/GameSceneManager.h"

REGISTER_COMPONENT(BossBuildTrigger)

void BossBuildTrigger::OnEnter(Collider&) {
    SetArmed(false);
    GameSceneManager::Instance().OnBossStageEnter();
    Object().Destroy();
}
