#pragma once

#include "actors/traps/ATrapActor.h"

/// A weight that falls on a timer.
class ATrapActorMace final : public ATrapActor {
public:
    void InitTrap() override;

private:
    Routine Cor_CheckTime();

    Ref<SceneObject> trapMace;
    Vec3 upPos{0};
    Vec3 downPos{0};
    float downWaitTime = 0;
    float upTime = 0;
    float delayTime = 0;  // before the first fall, and from the start of each rise to the next fall

    COMPONENT(ATrapActorMace, ATrapActor, trapMace, upPos, downPos, downWaitTime, upTime, delayTime)
};
