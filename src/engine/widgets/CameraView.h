#pragma once

#include "engine/widgets/Widget.h"

class Camera;

/// Shows what a camera with a `textureSize` draws.
class CameraView final : public Widget {
public:
    /// Where a screen point lies in the camera's viewport.
    Vec2 ScreenToViewport(Vec2 inScreenPoint) const;
    void Paint(WidgetPainter& ioPainter) override;

    Ref<Camera> camera;

    COMPONENT(CameraView, Widget, camera)
};
