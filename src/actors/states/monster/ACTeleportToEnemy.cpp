/*
 * Moves the actor to a random spot near its enemy in one step, and raises ReturnState whether or
 * not there was an enemy.
 */
#include "actors/states/monster/ACTeleportToEnemy.h"

#include "data/services/EffectManager.h"
#include "engine/core/Random.h"

REGISTER_COMPONENT(ACTeleportToEnemy)

namespace {
constexpr float TeleportRadius = 4;
}  // namespace

void ACTeleportToEnemy::Enter() {
    if (const AActorBase* enemy = aiActor->GetEnemey()) {
        aiActor->MoveEnforcePos(enemy->Position() + Flat(Random::InsideUnitSphere() * TeleportRadius));
        // Created after the move, so the effect appears where the actor arrives.
        EffectManager::Instance().CreateEffectOnWorldPos("MagicSoftMuzzleBlue", aiActor->Position(), 3);
    }
    Signal(AiParam::ReturnState);
}
