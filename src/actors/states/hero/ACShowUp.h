/*
 * Declares the hero's entrance, which acts on entering and leaving only.
 */
#pragma once

#include "actors/states/ACStateBase.h"

/// The hero's entrance.
class ACShowUp final : public ACStateBase {
    void Enter() override;
    void Exit() override;

    COMPONENT(ACShowUp, ACStateBase)
};
