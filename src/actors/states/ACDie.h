#pragma once

#include "actors/states/ACStateBase.h"

/// Falls, and nothing more.
class ACDie final : public ACStateBase {
    void Enter() override;

    COMPONENT(ACDie, ACStateBase)
};
