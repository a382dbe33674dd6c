#pragma once

#include "actors/states/ACStateBase.h"

/// Plays one clip through.
class ACAction final : public ACStateBase {

std::string actionName;
WrapMode animMode = WrapMode::Once;

    COMPONENT(ACAction, ACStateBase, actionName, animMode)
};
