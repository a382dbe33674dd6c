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

    Canvas();

    /// In drawing order.
    std::vector<Entry> ShownWidgets() const;
    /// The box around a widget, in canvas units.
    Rect RectOf(const Widget& inWidget) const;
    void Draw(DrawList& ioList);

    COMPONENT(Canvas, Camera)
};
