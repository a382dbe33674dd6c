/*
 * Searches for an enemy on each update, taking no player orders, and raises FindEnemy once one is
 * targeted.
 */
#include "actors/states/hero/ACCraftHeroIdle.h"

REGISTER_COMPONENT(ACCraftHeroIdle)

void ACCraftHeroIdle::Update() {
    if (AActorBase* target = aiActor->FindDetectEnemey()) {
        aiActor->SetTargetEnemy(target);
        Signal(AiParam::FindEnemy);
    }
}
