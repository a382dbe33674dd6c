/*
 * Draws the twelve edges of a box collider as one continuous line. The corners are read once, on
 * the first frame, so a box that moves later is not followed. ModelBuildBase::MakeEditCopy adds
 * this component before the copy is posed and centred, so those moves must be done by then.
 */
#include "voxel/editor/BuildDrawBoxLine.h"

#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"

namespace {

constexpr float OutlineWidth = 0.02f;
constexpr Color OutlineColor = Color::Hex(0x8f9ad0);

}  // namespace

REGISTER_COMPONENT(BuildDrawBoxLine)

void BuildDrawBoxLine::OnFirstFrame() {
    const BoxCollider* collider = Object().Get<BoxCollider>();
    // Leaves before a renderer is added, so an object without a box gets no line.
    if (!collider) return;
    // A renderer that was already assigned keeps its own width and colour.
    if (!lineRenders) {
        lineRenders = &Object().Add<LineRenderer>();
        lineRenders->startWidth = lineRenders->endWidth = OutlineWidth;
        lineRenders->color = OutlineColor;
    }

    const auto [low, high] = collider->WorldBounds();
    const Vec3 v3FrontTopLeft{low.x, high.y, low.z}, v3FrontTopRight{high.x, high.y, low.z};
    const Vec3 v3FrontBottomLeft{low.x, low.y, low.z}, v3FrontBottomRight{high.x, low.y, low.z};
    const Vec3 v3BackTopLeft{low.x, high.y, high.z}, v3BackTopRight{high.x, high.y, high.z};
    const Vec3 v3BackBottomLeft{low.x, low.y, high.z}, v3BackBottomRight{high.x, low.y, high.z};

    // Three edges meet at each of the eight corners, so one stroke cannot cover them all without
    // going back. The 16 points make 15 segments: twelve edges and three repeats.
    vertexs = {v3FrontTopLeft,     v3FrontTopRight,   v3FrontBottomRight, v3FrontBottomLeft,
               v3FrontTopLeft,     v3BackTopLeft,     v3BackTopRight,     v3FrontTopRight,
               v3FrontBottomRight, v3BackBottomRight, v3BackTopRight,     v3BackTopLeft,
               v3BackBottomLeft,   v3FrontBottomLeft, v3BackBottomLeft,   v3BackBottomRight};
    lineRenders->points.assign(vertexs.begin(), vertexs.end());
}
