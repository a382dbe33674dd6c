#pragma once

#include "actors/states/ACStateBase.h"

/// The hero's entrance.
class ACShowUp final : public ACStateBase {

    COMPONENT(ACShowUp, ACStateBase)
};
