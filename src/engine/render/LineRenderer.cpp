/*
 * Turns a list of points into one flat quad per segment, widened at right angles to both the
 * segment and the camera's forward direction.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

REGISTER_COMPONENT(LineRenderer)

LiveList<LineRenderer>& LineRenderer::All() {
    static LiveList<LineRenderer> all;
    return all;
}

void LineRenderer::Draw(const Camera& inCamera, DrawList& ioList) const {
    const Vec3 view = inCamera.Object().Forward();
    const Color32 blended = DrawList::Blended(color);
    const auto pointAt = [&](size_t inIndex) {
        return worldSpace ? points[inIndex] : Object().ToWorldPoint(points[inIndex]);
    };
    // The width goes by index, not distance: with widths 0.1 and 0.3, the middle of three points
    // is 0.2 wide. Only the loop below calls this, so there are two points or more and the divisor
    // is not 0.
    const auto halfWidthAt = [&](size_t inIndex) {
        return Lerp(startWidth, endWidth, float(inIndex) / float(points.size() - 1)) / 2;
    };

    for (size_t i = 1; i < points.size(); ++i) {
        const Vec3 from = pointAt(i - 1), to = pointAt(i);
        const Vec3 side = Normalized(glm::cross(to - from, view));
        const Vec3 fromSide = side * halfWidthAt(i - 1), toSide = side * halfWidthAt(i);
        ioList.AddQuad({from - fromSide, blended}, {from + fromSide, blended}, {to + toSide, blended},
                       {to - toSide, blended});
    }
}
