#pragma once

#include "actors/states/ACStateBase.h"

/// Reels from a hit, and forgets whatever was queued.
class ACHit final : public ACStateBase {
    void Enter() override;
    void Exit() override;

    COMPONENT(ACHit, ACStateBase)
};
