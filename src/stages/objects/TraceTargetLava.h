#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentKind.h"

/// Trails its object after a target, so that a patch of scenery seems endless.
class TraceTargetLava final : public Component {
public:
    void OnFrame() override;

private:
    Vec3 offset{0};
    Ref<SceneObject> target;

    COMPONENT(TraceTargetLava, Component, offset, target)
};
