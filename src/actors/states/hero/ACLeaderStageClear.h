#pragma once

#include "actors/states/ACStateBase.h"

/// The hero's victory over a dungeon's last boss.
class ACLeaderStageClear final : public ACStateBase {
    void Enter() override;
    static Routine Cor_ClearDirection();

    COMPONENT(ACLeaderStageClear, ACStateBase)
};
