#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentKind.h"

/// The first scene: starts the game up, then goes on to the intro on a first launch and to the title after that.
class LogoSceneManager final : public Component {
public:
    void OnFirstFrame() override;

private:
    Routine Cor_Start();
    void OnUserLoginSucceeded();
    void LoadTitle();

    COMPONENT(LogoSceneManager, Component)
};
