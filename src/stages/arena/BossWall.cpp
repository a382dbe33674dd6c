/*
 * Moves a gate between two places, then updates its blocking there.
 */
#include "stages/arena/BossWall.h"

#include "stages/StageTools.h"

REGISTER_COMPONENT(BossWall)

void BossWall::OpenBossWall(bool isOpen) {
    Object().SetPosition(isOpen ? openPos : closePos);
    StageTools::SetBlocking(Object(), !isOpen);
}
