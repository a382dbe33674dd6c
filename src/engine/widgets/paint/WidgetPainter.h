#pragma once

#include "engine/render/DrawList.h"
#include "engine/widgets/Widget.h"

/// Puts one widget's triangles, given in its own units, into its canvas's draw list.
class WidgetPainter {
public:
    struct Point {
        Vec2 position, uv;
    };

    /// For the shapes that follow; null is plain colour.
    void Use(const Texture* inTexture) { list.Use({inTexture, false, clip}, queue); }
    void AddRect(const Rect& inRect, const Rect& inUv, const Color& inColor, bool inAdditive = false);
    void AddTriangle(const Point& inA, const Point& inB, const Point& inC, const Color& inColor, bool inAdditive);

    DrawList& list;
    Mat4 toWorld;
    float alpha;  // of the ancestors
    Vec4 clip;
    int queue;
    float pixelsPerUnit;  // how finely pictures and letters are to be drawn
};
