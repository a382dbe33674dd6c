#pragma once

#include "actors/states/ACStateBase.h"

/// The self-fighting hero looks out for the nearest monster.
class ACCraftHeroIdle final : public ACStateBase {
    void Update() override;

    COMPONENT(ACCraftHeroIdle, ACStateBase)
};
