#pragma once

#include "engine/scene/Component.h"

/// Flies its object forward while enabled.
class MoveCollider final : public Component {
public:
    /// One frame's flight.
    static void Advance(SceneObject& ioObject, float inSpeed);

    void OnFrame() override { Advance(Object(), moveSpeed); }

private:
    float moveSpeed = 10;

    COMPONENT(MoveCollider, Component, moveSpeed)
};
