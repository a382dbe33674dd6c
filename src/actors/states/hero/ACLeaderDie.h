#pragma once

#include "actors/states/ACStateBase.h"

/// The hero's death: the lights go down around the body, and the run ends.
class ACLeaderDie final : public ACStateBase {
    void Enter() override;
    static Routine Cor_ReduceEndDirection(Vec3 inHeroPos);

    COMPONENT(ACLeaderDie, ACStateBase)
};
