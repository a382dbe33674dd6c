/*
 * Targets a detected enemy, then lets the base class draw a direction that ignores where the enemy
 * stands.
 */
#include "actors/states/monster/ACAvoidToEnemy.h"

REGISTER_COMPONENT(ACAvoidToEnemy)

void ACAvoidToEnemy::Enter() {
    AActorBase* target = aiActor->FindDetectEnemey();
    if (!target) return Signal(AiParam::ReturnState);
    aiActor->SetTargetEnemy(target);
    ACRandomIdleMove::Enter();
}
