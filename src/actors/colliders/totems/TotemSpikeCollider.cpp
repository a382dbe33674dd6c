/*
 * Arms its trigger once it has grown, then hits a live foe that enters and has a coroutine raise
 * the spike, disarm, lower it and re-arm.
 */
#include "actors/colliders/totems/TotemSpikeCollider.h"

#include "engine/physics/Collider.h"
#include "engine/widgets/Tween.h"

REGISTER_COMPONENT(TotemSpikeCollider)

namespace {

constexpr float SpikeMoveTime = 0.1f;
constexpr float SpikeHoldTime = 0.2f;

}  // namespace

void TotemSpikeCollider::SetData(const HitPtr& inData) {
    TotemCollider::SetData(inData);
    dotCollider->SetEnabled(false);
    RestartRoutine(&TotemSpikeCollider::Cor_InitSpike);
}

void TotemSpikeCollider::OnTriggerEnter(Collider& inOther) {
    if (AActorBase* foe = LiveFoeOf(inOther)) {
        foe->TakeHit(hitData);
        // The trigger stays on while the spike rises, so another foe entering then is hit too and
        // starts the cycle over.
        RestartRoutine(&TotemSpikeCollider::Cor_ShowSpike);
    }
}

Routine TotemSpikeCollider::Cor_InitSpike() {
    Tween::Position(*spikeObject, hidePos, 0.01f);
    GrowFromNothing(delayTime);
    co_await Seconds(delayTime);
    dotCollider->SetEnabled(true);
}

Routine TotemSpikeCollider::Cor_ShowSpike() {
    Tween::Position(*spikeObject, showPos, SpikeMoveTime, Ease::BounceOut);
    co_await Seconds(SpikeMoveTime);
    dotCollider->SetEnabled(false);
    co_await Seconds(SpikeHoldTime);

    Tween::Position(*spikeObject, hidePos, SpikeMoveTime);
    // The count pays for re-arming, not for strikes: a count of 2 gives three full cycles, of
    // which two re-arm the spike and the third crumbles the totem.
    if (curHitCount <= 0) co_return Crumble();

    co_await Seconds(hitDelayTime / AttackerSpeed());
    dotCollider->SetEnabled(true);
    --curHitCount;
}
