#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentKind.h"

/// Plays a sound whenever its object is shown.
class AwakeSoundComponent final : public Component {
public:
    void OnEnable() override;

private:
    std::string soundName;
    float soundValume = 1;

    COMPONENT(AwakeSoundComponent, Component, soundName, soundValume)
};
