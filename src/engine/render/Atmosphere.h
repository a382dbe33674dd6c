#pragma once

#include "engine/scene/LiveList.h"

/// The ambient light, fog and sky of the main camera; the one enabled last holds.
class Atmosphere final : public Component {
public:
    /// Null when none is live.
    static const Atmosphere* Current();
    /// Chooses the current one anew.
    static void Refresh();

    void OnEnable() override;

    Color ambientUp = Color::Hex(0x8c96b4);    // on faces that look up
    Color ambientDown = Color::Hex(0x5a5670);  // on faces that look down
    Color fogColor = Color::Hex(0x1c2030);     // also the sky at the bottom of the screen
    Color skyColor{0, 0, 0, 0};                // at the top of the screen; the fog's when its alpha is 0
    float fogStart = 80;                       // distances from the camera
    float fogEnd = 200;
    float shadowDistance = 110;

    COMPONENT(Atmosphere, Component, ambientUp, ambientDown, fogColor, skyColor, fogStart, fogEnd, shadowDistance)
};
