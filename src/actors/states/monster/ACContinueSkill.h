#pragma once

#include "actors/states/ACStateBase.h"

/// After a blow: goes back for the next step while the combo has one.
class ACContinueSkill final : public ACStateBase {
    void Enter() override;

    COMPONENT(ACContinueSkill, ACStateBase)
};
