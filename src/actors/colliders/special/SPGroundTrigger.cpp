/*
 * Moves itself under a live foe, shows a warning, then reveals the tile and pulses its trigger.
 * The pulse loop has no end of its own and runs until the coroutine is stopped from outside.
 */
#include "actors/colliders/special/SPGroundTrigger.h"

#include "actors/AUnitActor.h"
#include "actors/events/AnimEvent.h"
#include "data/combat/HitData.h"
#include "engine/physics/Physics.h"
#include "engine/widgets/Tween.h"

REGISTER_COMPONENT(SPGroundTrigger)

namespace {

constexpr Vec3 GroundSearchHalfSize{100};
constexpr float TileGrowTime = 0.5f;

}  // namespace

void SPGroundTrigger::SetData(const HitPtr& inData) {
    AttackCollider::SetData(inData);
    dotCollider->SetEnabled(false);

    // Without a live foe in the box, the patch opens where it already is.
    for (const Collider* found :
         Physics::OverlapBox(Object().Position(), GroundSearchHalfSize, Object().Rotation(), ~ignoreMask)) {
        if (const AActorBase* foe = LiveFoeOf(*found)) {
            Object().SetPosition(foe->Position());
            // The first foe in the order of the search result is taken, which need not be the
            // nearest.
            break;
        }
    }
    RestartRoutine(&SPGroundTrigger::Cor_CheckHitCount);
}

Routine SPGroundTrigger::Cor_CheckHitCount() {
    lavaTileObject->Hide();
    ShowEffect(showEffect, Attacker().unitScale * hitData->attackEvent->scale.z);
    co_await Seconds(delayTime);

    lavaTileObject->Show();
    lavaTileObject->SetLocalScale(Vec3{0});
    // Nothing waits for this tween, so the first pulse starts while the tile is still growing.
    Tween::Scale(*lavaTileObject, Vec3{1}, TileGrowTime);
    while (true) {
        dotCollider->SetEnabled(true);
        co_await Seconds(attackDelay);
        dotCollider->SetEnabled(false);
    }
}
