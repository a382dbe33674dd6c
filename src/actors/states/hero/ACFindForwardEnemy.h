#pragma once

#include "actors/states/ACStateBase.h"

/// Turns the way the stick points and takes whoever is ahead as the target.
class ACFindForwardEnemy final : public ACStateBase {
    void Enter() override;

    COMPONENT(ACFindForwardEnemy, ACStateBase)
};
