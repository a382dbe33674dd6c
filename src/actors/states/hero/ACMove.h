#pragma once

#include "actors/states/ACStateBase.h"

/// Runs where the stick points.
class ACMove final : public ACStateBase {

    COMPONENT(ACMove, ACStateBase)
};
