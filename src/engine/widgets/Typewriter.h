#pragma once

#include "engine/scene/Component.h"

/// Lets the Label on its object appear letter by letter, starting whenever it is shown: in scaled time, or in real
/// time, so that it goes on typing while the game stands still.
class Typewriter final : public Component {
public:
    void OnEnable() override { Restart(); }
    void OnFrame() override;

    /// From the first letter, which comes after the hold: while what carries the label still grows into place.
    void Restart(float inHoldSeconds = 0);
    void Finish();
    bool IsTyping() const { return isTyping; }

private:
    float lettersPerSecond = 40;
    bool realTime = false;
    float typed = 0;
    bool isTyping = false;

    COMPONENT(Typewriter, Component, lettersPerSecond, realTime)
};
