/*
 * Runs the inherited pulsing area and, beside it, a coroutine that drops the totem object from
 * above and marks the landing with an effect and a sound. Each keeps its own timing, so the pulses
 * do not wait for the landing.
 */
#include "actors/colliders/totems/TotemSkillCollider.h"

#include "data/services/EffectChecker.h"
#include "data/services/EffectManager.h"
#include "data/services/SoundManager.h"
#include "engine/widgets/Tween.h"

REGISTER_COMPONENT(TotemSkillCollider)

namespace {
constexpr float TotemDropHeight = 10;
}

void TotemSkillCollider::SetData(const HitPtr& inData) {
    DotDamageCollider::SetData(inData);
    StartRoutine(&TotemSkillCollider::Cor_ShowTotem);
}

Routine TotemSkillCollider::Cor_ShowTotem() {
    trapObject->SetLocalPosition({0, TotemDropHeight, 0});
    Tween::Position(*trapObject, Vec3{0}, trapShowTime);
    co_await Seconds(trapShowTime);

    // If no effect is created, the sound still plays.
    if (auto* slam = EffectManager::Instance().CreateEffectOnWorldPos("SoftBodySlam", Object().Position(), Size()))
        slam->Object().SetLocalRotation(Euler(-90, 0, 0));
    SoundManager::Instance().PlaySound("Die_3", 1);
}
