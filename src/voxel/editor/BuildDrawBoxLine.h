#pragma once

#include <array>

#include "engine/scene/Component.h"

class LineRenderer;

/// Outlines the box collider on its object, once, where it stands on the first frame.
class BuildDrawBoxLine final : public Component {
public:
    void OnFirstFrame() override;

private:
    Ref<LineRenderer> lineRenders;   // added when unset
    std::array<Vec3, 16> vertexs{};  // one strip over all twelve edges; it runs along three of them twice

    COMPONENT(BuildDrawBoxLine, Component, lineRenders)
};
