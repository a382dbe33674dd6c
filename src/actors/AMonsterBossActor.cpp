/*
 * Registers the boss component; its behaviour is inherited from AMonsterActor.
 */
#include "actors/AMonsterBossActor.h"

REGISTER_COMPONENT(AMonsterBossActor)
