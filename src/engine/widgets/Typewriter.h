#pragma once

#include "engine/scene/Component.h"

/// Lets the Label on its object appear letter by letter, in scaled time, starting whenever it is shown.
class Typewriter final : public Component {
public:
    void OnEnable() override { Restart(); }
    void OnFrame() override;

    void Restart();
    void Finish();
    bool IsTyping() const { return isTyping; }

private:
    float lettersPerSecond = 40;
    float typed = 0;
    bool isTyping = false;

    COMPONENT(Typewriter, Component, lettersPerSecond)
};
