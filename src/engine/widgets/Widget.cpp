/*
 * Works out a widget's rectangle from its size and pivot, in its own units or another object's.
 */
#include "engine/widgets/Widget.h"

#include "engine/widgets/Panel.h"

REGISTER_COMPONENT(Widget)
REGISTER_COMPONENT(Panel)

bool Rect::Contains(Vec2 inPoint) const {
    return inPoint.x >= min.x && inPoint.x <= max.x && inPoint.y >= min.y && inPoint.y <= max.y;
}

Vec2 PivotShare(Pivot inPivot) {
    // Relies on Pivot running row by row from the top left: Right is 5, so column 2 gives x = 1
    // and row 1 gives y = 0.5.
    return {float(int(inPivot) % 3) / 2, 1 - float(int(inPivot) / 3) / 2};
}

Rect Widget::LocalRect() const {
    const Vec2 corner = -size * PivotShare(pivot);
    return {corner, corner + size};
}

Rect Widget::RectIn(const SceneObject& inSpace) const {
    const Rect local = LocalRect();
    // Starts inside out, so that the first corner sets both ends. Under rotation any of the four
    // may be outermost.
    Rect around{Vec2{INFINITY}, Vec2{-INFINITY}};
    for (const Vec2 corner : {local.min, local.max, {local.min.x, local.max.y}, {local.max.x, local.min.y}}) {
        const Vec2 point = inSpace.ToLocalPoint(Object().ToWorldPoint({corner, 0}));
        around = {glm::min(around.min, point), glm::max(around.max, point)};
    }
    return around;
}

void MakeTouchable(SceneObject& ioObject) {
    if (Widget* widget = ioObject.Get<Widget>())
        widget->touchable = true;
    else
        Log::Error("{} needs a widget to be touched on", ioObject.Path());
}
