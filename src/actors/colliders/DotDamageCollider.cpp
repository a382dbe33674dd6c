/*
 * Grows an area, then pulses its trigger volume until remainTime is used up, and shrinks the area
 * before ending the use.
 */
#include "actors/colliders/DotDamageCollider.h"

#include "actors/events/AnimEvent.h"
#include "data/combat/HitData.h"
#include "data/helpers/ChanceFunctions.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/Tween.h"

REGISTER_COMPONENT(DotDamageCollider)

namespace {
constexpr float AreaShrinkTime = 0.3f;
}

void DotDamageCollider::SetData(const HitPtr& inData) {
    BeginUse(inData);
    // The volume stays off while the area grows, so nothing is hit before the first pulse.
    dotCollider->SetEnabled(false);
    RestartRoutine(&DotDamageCollider::Cor_CheckHitCount);
}

void DotDamageCollider::OnTriggerEnter(Collider& inOther) {
    // When the event carries a good buff, contact is ignored and the base handling does not run.
    if (!StaticFunction::IsGoodBuff(hitData->attackEvent->buff)) AttackCollider::OnTriggerEnter(inOther);
}

Routine DotDamageCollider::Cor_CheckHitCount() {
    GrowFromNothing(delayTime);
    co_await Seconds(delayTime);

    // Switching the volume off and on makes everything inside enter it again.
    for (float timeLeft = remainTime; timeLeft > 0; timeLeft -= hitDelayTime / AttackerSpeed()) {
        dotCollider->SetEnabled(true);
        // At attack speed 2 the default 0.5 becomes 0.25 seconds, so a remainTime of 1 gives four
        // pulses.
        co_await Seconds(hitDelayTime / AttackerSpeed());
        dotCollider->SetEnabled(false);
    }

    co_await Seconds(endDelayTime);
    Tween::Scale(Object(), Vec3{0}, AreaShrinkTime);
    co_await Seconds(AreaShrinkTime);
    DeactiveTrigger();
}
