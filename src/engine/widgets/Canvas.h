#pragma once

#include "engine/render/Camera.h"
#include "engine/widgets/Widget.h"

struct DrawList;

/// The root of an interface and its camera: 1280 x 720 units around its object, y up. It draws the widgets below it,
/// and between them the meshes on its `layers` (none unless set). A higher `depth` draws later and is touched first.
/// A canvas inside another is drawn on its own.
class Canvas final : public Camera {
public:
    /// A shown widget with what it takes over from its ancestors.
    struct Entry {
        Widget* widget;
        float alpha;  // of the ancestors
        int depth;
        Rect clip;  // in canvas units
    };

    /// The live ones, the topmost first.
    static std::vector<Canvas*> FrontToBack();

    Canvas();

    /// In drawing order.
    std::vector<Entry> ShownWidgets() const;
    /// The box around a widget, in canvas units.
    Rect RectOf(const Widget& inWidget) const { return inWidget.RectIn(Object()); }
    /// In canvas units.
    Vec2 FromScreen(Vec2 inScreenPoint) const { return inScreenPoint - ScreenSize / 2.0f; }
    void Draw(DrawList& ioList, float inPixelsPerUnit) override;

    COMPONENT(Canvas, Camera)
};
