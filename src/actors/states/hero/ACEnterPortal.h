#pragma once

#include "actors/states/ACStateBase.h"

/// Dives into the portal to the next stage.
class ACEnterPortal final : public ACStateBase {
    void Enter() override;

    COMPONENT(ACEnterPortal, ACStateBase)
};
