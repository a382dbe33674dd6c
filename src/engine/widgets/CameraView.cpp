/*
 * Paints a camera's texture over the widget's rectangle and converts screen points to positions
 * within it.
 */
#include "engine/widgets/CameraView.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/paint/WidgetPainter.h"

REGISTER_COMPONENT(CameraView)

Vec2 CameraView::ScreenToViewport(Vec2 inScreenPoint) const {
    const Ref<Canvas> canvas = Object().GetInParents<Canvas>();
    const Rect shown = canvas->RectOf(*this);
    // A quarter of the way across gives 0.25; points outside fall below 0 or above 1.
    return (canvas->FromScreen(inScreenPoint) - shown.min) / shown.Size();
}

void CameraView::Paint(WidgetPainter& ioPainter) {
    if (!camera || !camera->texture) return;
    ioPainter.Use(camera->texture);
    ioPainter.AddRect(LocalRect(), {Vec2{0}, Vec2{1}}, color);
}
