/*
 * Flattens the tree below a canvas into a sorted list of widgets, then paints them from back to
 * front. ShownWidgets passes alpha, depth and clip down the tree, and Draw uses them to skip what
 * cannot be seen and to set up a painter for the rest.
 */
#include "engine/widgets/Canvas.h"

#include "engine/render/MeshRenderer.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/paint/WidgetPainter.h"

REGISTER_COMPONENT(Canvas)

namespace {

constexpr float CanvasThickness = 4000;
constexpr float FaintestAlpha = 0.004f;
constexpr float Overhang = 40;  // text without a box of its own may reach this far beyond its rectangle

}  // namespace

std::vector<Canvas*> Canvas::FrontToBack() {
    std::vector<Canvas*> canvases;
    All().ForEach([&](Camera& inCamera) {
        // Inserting at the front reverses the order of All, and the stable sort keeps that among
        // equal depths.
        if (auto* canvas = dynamic_cast<Canvas*>(&inCamera)) canvases.insert(canvases.begin(), canvas);
    });
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* inA, Canvas* inB) { return inA->depth > inB->depth; });
    return canvases;
}

Canvas::Canvas() {
    layers = {};
    depth = 10;
    orthographic = true;
    orthographicSize = ScreenSize.y / 2;
    // The range from -2000 to 2000 takes in both sides of the canvas plane.
    nearClip = -CanvasThickness / 2;
    farClip = CanvasThickness / 2;
}

std::vector<Canvas::Entry> Canvas::ShownWidgets() const {
    std::vector<Entry> entries;
    const auto visit = [&](auto& inSelf, const SceneObject& inObject, Entry inAbove) -> void {
        if (Widget* widget = inObject.Get<Widget>(); widget && widget->IsEnabled()) {
            if (widget->onlyWhole) {
                const Rect box = RectOf(*widget);
                if (box.min.x < inAbove.clip.min.x || box.min.y < inAbove.clip.min.y ||
                    box.max.x > inAbove.clip.max.x || box.max.y > inAbove.clip.max.y)
                    return;
            }
            // `inAbove` is a copy, so changes reach descendants but not siblings. A disabled
            // widget changes nothing, yet its children are still visited.
            inAbove.widget = widget;
            inAbove.depth += widget->depth;
            entries.push_back(inAbove);
            // Multiplied after the entry is stored, which therefore lacks the widget's own alpha.
            // Below a widget of alpha 0.5, another of 0.5 is stored with 0.5 and tested in Draw as
            // 0.25.
            inAbove.alpha *= widget->color.a;
            if (dynamic_cast<Panel*>(widget)) inAbove.clip = inAbove.clip.Intersection(RectOf(*widget));
        }
        for (const SceneObject* child : inObject.Children())
            if (child->IsActive() && !child->Get<Canvas>()) inSelf(inSelf, *child, inAbove);
    };
    visit(visit, Object(), {nullptr, 1, 0, {-ScreenSize / 2.0f, ScreenSize / 2.0f}});
    // Equal depths keep tree order, so a parent is drawn before its children.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& inA, const Entry& inB) { return inA.depth < inB.depth; });
    return entries;
}

void Canvas::Draw(DrawList& ioList, float inPixelsPerUnit) {
    const Vec2 origin = Object().Position();
    int queue = BlendedQueue;
    for (const auto& [widget, alpha, widgetDepth, clip] : ShownWidgets()) {
        // Steps of two leave a free number between neighbouring widgets. Skipped widgets get
        // theirs too.
        widget->renderQueue = queue += 2;
        const Rect box = RectOf(*widget);
        // A widget without width or height gets a whole screen of margin, as its box says little
        // about its reach.
        const Vec2 overhang = widget->size.x > 0 && widget->size.y > 0 ? Vec2{Overhang} : ScreenSize;
        if (alpha * widget->color.a < FaintestAlpha ||
            clip.Intersection({box.min - overhang, box.max + overhang}).IsEmpty())
            continue;

        // On whole pixels, letters and thin lines stay sharp.
        Mat4 toWorld = widget->Object().WorldMatrix();
        // At 1.5 pixels per unit, an offset of 10.5 is 15.75 pixels, rounds to 16 and becomes
        // about 10.67 units.
        toWorld[3] = Vec4(origin + glm::round((Vec2(toWorld[3]) - origin) * inPixelsPerUnit) / inPixelsPerUnit,
                          Object().Position().z, 1);
        // Uses the length of the world y axis: a scale of 1.2 gives 1, 1.5 gives 2, and anything
        // larger stops at 3.
        const float enlargement = std::clamp(std::ceil(glm::length(Vec3(toWorld[1])) - 0.3f), 1.0f, 3.0f);
        // The clip becomes a fraction of the screen: an x of -640 on a width of 1280 turns into 0,
        // and 640 into 1.
        WidgetPainter painter{ioList, toWorld,
                              alpha,  Vec4(clip.min / ScreenSize, clip.max / ScreenSize) + 0.5f,
                              queue,  inPixelsPerUnit * enlargement};
        widget->Paint(painter);
    }
}
