/*
 * Rattles a plate when a target steps on it, then drives the spikes up, strikes once and draws
 * them back. Entering the trigger starts the routine; isTrapStart and the disabled trigger keep a
 * second run from starting until the first has ended.
 */
#include "actors/traps/ATrapActorSpike.h"

#include "engine/physics/Collider.h"
#include "engine/widgets/Tween.h"

REGISTER_COMPONENT(ATrapActorSpike)

namespace {

constexpr float PlateMoveTime = 0.1f;

// The lifts add up to offsets of -0.2, 0, 0.2 and 0, so the plate ends where it began. The waits
// add up to 1.5 seconds of warning before the spikes.
constexpr struct { float lift, wait; } PlateRattle[] = {{-0.2f, 0.1f}, {0.2f, 1}, {0.2f, 0.1f}, {-0.2f, 0.3f}};

}  // namespace

void ATrapActorSpike::InitTrap() {
    ATrapActor::InitTrap();
    MakeHitData(GameDefine::HitAnimName_Fall, nullptr);
}

void ATrapActorSpike::OnTriggerEnter(Collider& inOther) {
    if (isTrapStart || !IsTarget(inOther)) return;
    trigger->SetEnabled(false);
    isTrapStart = true;
    StartRoutine(&ATrapActorSpike::Cor_CheckTime);
}

Routine ATrapActorSpike::Cor_CheckTime() {
    Vec3 platePos = Object().LocalPosition();
    for (const auto& move : PlateRattle) {
        platePos.y += move.lift;
        Tween::Position(Object(), platePos, PlateMoveTime);
        co_await Seconds(move.wait);
    }

    Tween::Position(*trapSpike, upPos, 0.1f, Ease::BounceIn);
    HitArea();
    co_await Seconds(0.5f);

    Tween::Position(*trapSpike, downPos, 1);
    // This wait covers the one second of the retreat and two more before the trap can start again.
    co_await Seconds(3);
    trigger->SetEnabled(true);
    isTrapStart = false;
}
