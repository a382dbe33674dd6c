#pragma once

#include "engine/scene/Component.h"

class LineRenderer;

/// Outlines the box collider on its object, once, where it stands on the first frame.
class BuildDrawBoxLine final : public Component {
public:
    void OnFirstFrame() override;

private:
    Ref<LineRenderer> lineRenders;  // added when unset

    COMPONENT(BuildDrawBoxLine, Component, lineRenders)
};
