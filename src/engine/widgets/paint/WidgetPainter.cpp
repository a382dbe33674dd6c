/*
 * Turns shapes in a widget's units into coloured world-space triangles in the draw list.
 */
#include "engine/widgets/paint/WidgetPainter.h"

void WidgetPainter::AddRect(const Rect& inRect, const Rect& inUv, const Color& inColor, bool inAdditive) {
    const Point low{inRect.min, inUv.min}, high{inRect.max, inUv.max};
    // The two halves share the diagonal from low to high and wind the same way.
    AddTriangle(low, {{inRect.min.x, inRect.max.y}, {inUv.min.x, inUv.max.y}}, high, inColor, inAdditive);
    AddTriangle(low, high, {{inRect.max.x, inRect.min.y}, {inUv.max.x, inUv.min.y}}, inColor, inAdditive);
}

void WidgetPainter::AddTriangle(const Point& inA, const Point& inB, const Point& inC, const Color& inColor,
                                bool inAdditive) {
    // Ancestors' fading multiplies in before blending: 0.5 under 0.5 draws at 0.25.
    const Color32 color = DrawList::Blended(inColor.WithAlpha(inColor.a * alpha), inAdditive);
    const auto vertex = [&](const Point& inPoint) {
        return DrawList::Vertex{toWorld * Vec4(inPoint.position, 0, 1), color, inPoint.uv};
    };
    list.AddTriangle(vertex(inA), vertex(inB), vertex(inC));
}
