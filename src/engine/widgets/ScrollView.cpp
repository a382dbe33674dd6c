/*
 * Moves a content object under a fixed panel. Drags shift it at once and build up momentum;
 * OnFrame then applies that momentum, a spring back inside the bounds or a glide to a centred
 * child, and refreshes the marks. Momentum and centring exclude each other: the calls that start
 * one clear the other. Shift drops the axis that the view does not scroll, so its callers may pass
 * both.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/core/Callback.h"
#include "engine/widgets/Button.h"

REGISTER_COMPONENT(ScrollView)

namespace {

// Per frame
constexpr float MomentumKept = 0.92f;
constexpr float SpringShare = 0.22f;

constexpr float OverdragShare = 0.4f;
constexpr float NotchMomentum = 9;
constexpr float FlickFrames = 12;  // how far ahead a flick picks the child to centre
constexpr float PageShare = 0.8f;  // of the panel, that a tap on a mark glides on

}  // namespace

void ScrollView::OnCreate() {
    touchable = true;
    home = content->LocalPosition();
    for (const auto& [mark, way] : {std::pair{beforeMark, 1.0f}, std::pair{afterMark, -1.0f}})
        if (Button* button = mark ? mark->Get<Button>() : nullptr) button->onClick = [this, way] { GlidePage(way); };
}

void ScrollView::GlidePage(float inWay) {
    // Momentum that dies away after a page.
    const Vec2 toStart = movement == Movement::Vertical ? Vec2(0, -1) : Vec2(1, 0);
    centered = nullptr;
    // On a panel 100 units high this starts at 6.4 a frame, and the glide adds up to about 73, as
    // each frame damps before it shifts.
    momentum = toStart * inWay * size * PageShare * (1 - MomentumKept);
}

Vec2 ScrollView::Axes() const {
    return {movement != Movement::Vertical, movement != Movement::Horizontal};
}

std::optional<Rect> ScrollView::ContentBounds() const {
    std::optional<Rect> bounds;
    for (const Widget* widget : content->GetAllInChildren<Widget>()) {
        if (widget->size == Vec2{0}) continue;
        const Rect box = widget->RectIn(Object());
        bounds = bounds ? Rect{glm::min(bounds->min, box.min), glm::max(bounds->max, box.max)} : box;
    }
    if (bounds) bounds = {bounds->min - padding, bounds->max + padding};
    return bounds;
}

Vec2 ScrollView::WayBackInside() const {
    const auto bounds = bounded && !centerOnChild ? ContentBounds() : std::nullopt;
    if (!bounds) return Vec2{0};
    const Rect view = LocalRect();
    const Vec2 toLow = view.min - bounds->min, toHigh = view.max - bounds->max;
    // Low x and high y win when both edges cannot be met, which puts small content at the top
    // left. In a view from -50 to 50, content from 0 to 40 gets toLow.y = -50 and toHigh.y = 10,
    // and so moves up by 10.
    return Axes() * Vec2(std::min(std::max(0.0f, toHigh.x), toLow.x), std::max(std::min(0.0f, toLow.y), toHigh.y));
}

void ScrollView::Shift(Vec2 inOffset) {
    if (inOffset == Vec2{0}) return;
    // Goes through the panel's own space, so the offset counts in its units whatever the content's
    // parent is scaled by.
    const Vec3 at = Object().ToLocalPoint(content->Position());
    content->SetPosition(Object().ToWorldPoint(at + Vec3(inOffset * Axes(), 0)));
}

void ScrollView::OnFrame() {
    if (isDragged) {
        // DragBy moves the content itself. A finger that rests loses its momentum here, so letting
        // go after a pause flicks nothing.
        momentum *= 0.8f;
    } else if (centered) {
        // A gap of 100 closes by 22, then by about 17.
        Shift((LocalRect().Center() - Vec2(Object().ToLocalPoint(centered->Position()))) * SpringShare);
    } else {
        const Vec2 wayBack = WayBackInside();
        momentum *= wayBack == Vec2{0} ? MomentumKept : 0.5f;
        if (glm::length(momentum) < 0.05f) momentum = Vec2{0};
        // The last half unit is taken in one go, or the spring would creep on without arriving.
        Shift(momentum + (glm::length(wayBack) < 0.5f ? wayBack : wayBack * SpringShare));
    }
    ShowMarks();
}

void ScrollView::ShowMarks() {
    if (!beforeMark && !afterMark) return;
    const auto bounds = ContentBounds();
    const Rect view = LocalRect();
    // What lies more than half a unit beyond the panel's edge along the way it moves; the content's padding not
    // counted, so that a list at rest against its start shows no mark there.
    const float slack = padding + 0.5f;
    const bool across = movement != Movement::Vertical, down = movement != Movement::Horizontal;
    const bool before =
        bounds && ((across && bounds->min.x < view.min.x - slack) || (down && bounds->max.y > view.max.y + slack));
    const bool after =
        bounds && ((across && bounds->max.x > view.max.x + slack) || (down && bounds->min.y < view.min.y - slack));
    if (beforeMark) beforeMark->SetActive(before);
    if (afterMark) afterMark->SetActive(after);
}

void ScrollView::ResetPosition() {
    momentum = Vec2{0};
    centered = nullptr;
    content->SetLocalPosition(home);
    if (const auto bounds = bounded && !centerOnChild ? ContentBounds() : std::nullopt)
        Shift({LocalRect().min.x - bounds->min.x, LocalRect().max.y - bounds->max.y});
}

void ScrollView::CenterOn(SceneObject& inChild) {
    momentum = Vec2{0};
    centered = &inChild;
    Fire(onCenter, inChild);
}

void ScrollView::CenterOnNearest(Vec2 inLead) {
    const auto gap = [&](const SceneObject* inChild) {
        if (!inChild->IsActive()) return INFINITY;
        return glm::length((Vec2(Object().ToLocalPoint(inChild->Position())) + inLead - LocalRect().Center()) * Axes());
    };
    const auto& children = content->Children();
    const auto nearest =
        std::min_element(children.begin(), children.end(), [&](auto* inA, auto* inB) { return gap(inA) < gap(inB); });
    // Inactive children count as infinitely far, yet one of them is found when no child is active.
    if (nearest != children.end() && (*nearest)->IsActive()) CenterOn(**nearest);
}

void ScrollView::DragBy(Vec2 inScreenDelta) {
    // The scale has a floor against division by zero, and content already out of bounds follows at
    // 0.4 of the finger.
    const Vec2 offset =
        inScreenDelta / glm::max(Vec2(Object().WorldScale()), 0.01f) * (WayBackInside() == Vec2{0} ? 1 : OverdragShare);
    isDragged = true;
    centered = nullptr;
    momentum = glm::mix(momentum, offset, 0.5f);
    Shift(offset);
}

void ScrollView::EndDrag() {
    isDragged = false;
    if (centerOnChild) CenterOnNearest(momentum * FlickFrames);
}

void ScrollView::ScrollBy(float inNotches) {
    // A positive notch moves the content towards its start on either axis.
    const Vec2 direction = movement == Movement::Horizontal ? Vec2(inNotches, 0) : Vec2(0, -inNotches);
    if (centerOnChild) return CenterOnNearest(direction * size * 0.4f);
    centered = nullptr;
    momentum += direction * NotchMomentum;
}
