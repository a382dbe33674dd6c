#pragma once

#include "actors/states/ACStateBase.h"

/// After a skill: goes straight into the queued one, if there is one.
class ACLeaderContinueSkill final : public ACStateBase {
    void Enter() override;

    COMPONENT(ACLeaderContinueSkill, ACStateBase)
};
