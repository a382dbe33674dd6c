/*
 * Drops a weight and raises it again in an endless loop, which InitTrap starts once the blow is
 * ready.
 */
#include "actors/traps/ATrapActorMace.h"

#include "engine/widgets/Tween.h"

REGISTER_COMPONENT(ATrapActorMace)

namespace {
constexpr float MaceFallTime = 0.3f;
}

void ATrapActorMace::InitTrap() {
    ATrapActor::InitTrap();
    MakeHitData(GameDefine::HitAnimName_Down, &Object());
    RestartRoutine(&ATrapActorMace::Cor_CheckTime);
}

Routine ATrapActorMace::Cor_CheckTime() {
    while (true) {
        // With a delayTime of 2 and a downWaitTime of 1, the falls begin at 2, 5 and 8 seconds.
        co_await Seconds(delayTime);
        Tween::Position(*trapMace, downPos, MaceFallTime, Ease::BounceIn);
        HitArea();
        co_await Seconds(downWaitTime);
        Tween::Position(*trapMace, upPos, upTime);
    }
}
