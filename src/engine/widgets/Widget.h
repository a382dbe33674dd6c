#pragma once

#include "engine/scene/Component.h"

class WidgetPainter;

/// A rectangle, from its bottom left corner to its top right one.
struct Rect {
    Vec2 min{0}, max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
    bool Contains(Vec2 inPoint) const;
    Rect Intersection(const Rect& inOther) const { return {glm::max(min, inOther.min), glm::min(max, inOther.max)}; }
};

/// The point of a rectangle that lies on its object.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
BOOST_DESCRIBE_ENUM(Pivot, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// From (0, 0) for BottomLeft to (1, 1) for TopRight.
Vec2 PivotShare(Pivot inPivot);

/// A rectangle of the interface, below a Canvas; an object has at most one. A plain one draws nothing, and serves as a
/// touch area or to fade a group. Widgets draw in tree order; alpha multiplies and depth adds down the tree.
class Widget : public Component {
public:
    Rect LocalRect() const;
    /// The box around it in another object's units.
    Rect RectIn(const SceneObject& inSpace) const;
    float Alpha() const { return color.a; }
    void SetAlpha(float inAlpha) { color.a = inAlpha; }
    /// The queue in which its canvas last drew it; 0 before that. Meshes one step above or below go in front or behind.
    int RenderQueue() const { return renderQueue; }

    virtual void Paint(WidgetPainter& /*ioPainter*/) {}

    Vec2 size{0};
    Pivot pivot = Pivot::Center;
    Color color;
    int depth = 0;           // the higher draws later, whatever the tree order
    bool touchable = false;  // takes the touches that land on it, so that nothing behind gets them
    /// Shown, and touched, only while the panels above it show it whole: a mark at a map's edge is left out, not cut.
    bool onlyWhole = false;

private:
    friend class Canvas;

    int renderQueue = 0;

    COMPONENT(Widget, Component, size, pivot, color, depth, touchable, onlyWhole)
};

/// For components that answer touches; logs an error when the object has no widget.
void MakeTouchable(SceneObject& ioObject);
