#pragma once

#include "engine/scene/Component.h"

/// Spins its object, starting a while after it is shown.
class RotationCollider final : public Component {
public:
    void OnEnable() override { RestartRoutine(&RotationCollider::Cor_Rotation); }

private:
    Routine Cor_Rotation();

    Vec3 rotationValue{0};  // degrees a second about the local axes
    float waitTime = 0;

    COMPONENT(RotationCollider, Component, rotationValue, waitTime)
};
