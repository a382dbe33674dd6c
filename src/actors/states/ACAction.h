/*
 * Declares a state configured by clip name and wrap mode, playing once unless set otherwise.
 */
#pragma once

#include "actors/states/ACStateBase.h"

/// Plays one clip through.
class ACAction final : public ACStateBase {
    void Enter() override;
    void Update() override;

    std::string actionName;
    WrapMode animMode = WrapMode::Once;

    COMPONENT(ACAction, ACStateBase, actionName, animMode)
};
