#pragma once

#include "actors/states/ACStateBase.h"

/// Where a hero's graph starts. It only clears what an earlier graph left behind.
class ACHeroAIEnter final : public ACStateBase {
    COMPONENT(ACHeroAIEnter, ACStateBase)
};
