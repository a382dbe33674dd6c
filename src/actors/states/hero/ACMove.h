#pragma once

#include "actors/states/ACStateBase.h"

/// Runs where the stick points.
class ACMove final : public ACStateBase {
    void Enter() override;
    void Update() override;
    void Exit() override;

    COMPONENT(ACMove, ACStateBase)
};
