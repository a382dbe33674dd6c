#pragma once

#include "actors/states/ACStateBase.h"

/// The hero's victory over a dungeon's last boss.
class ACLeaderStageClear final : public ACStateBase {
    void Enter() override;
    /// Runs on the hero's own object; `inHeroIdx` is his.
    static Routine Cor_ClearDirection(int64_t inHeroIdx);

    COMPONENT(ACLeaderStageClear, ACStateBase)
};
