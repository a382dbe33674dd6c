#pragma once

#include "actors/states/ACStateBase.h"

/// Runs in a random direction until the graph leaves the state.
class ACRandomIdleMove : public ACStateBase {
protected:
    void Enter() override;
    void Update() override;

private:
    Vec3 moveDir{0};

    COMPONENT(ACRandomIdleMove, ACStateBase)
};
