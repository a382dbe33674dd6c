/*
 * Paints a rectangle in plain colour or with a picture, which may be stretched, sliced into nine
 * cells or drawn as a radial fan. SetSprite looks the picture up by name, and Paint picks the
 * path: a partial radial fill goes to triangles, the rest to rectangles cropped by a window that
 * shrinks with the fill.
 */
#include "engine/widgets/Sprite.h"

#include "engine/widgets/paint/Picture.h"
#include "engine/widgets/paint/WidgetPainter.h"

REGISTER_COMPONENT(Sprite)

namespace {

/// A picture's top row is at v = 0.
constexpr Rect WholePicture{{0, 1}, {1, 0}};
/// What is stretched further than this is a soft gradient, and needs no more pixels.
constexpr float LargestStretch = 4;

/// Paints what of a rectangle lies within a window, with the matching part of the picture.
void PaintCropped(WidgetPainter& ioPainter, const Sprite& inSprite, const Rect& inRect, const Rect& inUv,
                  const Rect& inWindow) {
    const Rect shown = inRect.Intersection(inWindow);
    // Leaves out cells beyond the fill, and also cells of no width, by which uvAt would divide.
    if (shown.IsEmpty()) return;
    const auto uvAt = [&](Vec2 inPoint) { return inUv.min + inUv.Size() * (inPoint - inRect.min) / inRect.Size(); };
    ioPainter.AddRect(shown, {uvAt(shown.min), uvAt(shown.max)}, inSprite.color, inSprite.additive);
}

void PaintSliced(WidgetPainter& ioPainter, const Sprite& inSprite, const Picture& inPicture, const Rect& inWindow) {
    const Rect rect = inSprite.LocalRect();
    // A border of 20 on a sprite 30 wide shrinks to 15, so that the corners do not overlap.
    const float edge = std::min({inPicture.border, inSprite.size.x / 2, inSprite.size.y / 2});
    const Vec2 uvEdge = inPicture.border / inPicture.size;
    const Vec2 cuts[] = {rect.min, rect.min + edge, rect.max - edge, rect.max};
    const Vec2 uvCuts[] = {{0, 1}, {uvEdge.x, 1 - uvEdge.y}, {1 - uvEdge.x, uvEdge.y}, {1, 0}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            PaintCropped(ioPainter, inSprite, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                         {{uvCuts[x].x, uvCuts[y].y}, {uvCuts[x + 1].x, uvCuts[y + 1].y}}, inWindow);
}

/// In eighths, so that each triangle's far side lies on one edge of the rectangle.
void PaintRadial(WidgetPainter& ioPainter, const Sprite& inSprite) {
    const Rect rect = inSprite.LocalRect();
    const float way = inSprite.fill == Sprite::Fill::Radial ? 1 : -1;
    const auto rim = [&](float inEighths) {
        Vec2 out{way * std::sin(inEighths * Pi / 4), std::cos(inEighths * Pi / 4)};
        // Pushes the point from the circle out to a square of side 1: at one eighth (0.71, 0.71)
        // becomes (0.5, 0.5), a corner.
        out /= 2 * std::max(std::abs(out.x), std::abs(out.y));
        return WidgetPainter::Point{rect.Center() + out * rect.Size(), {0.5f + out.x, 0.5f - out.y}};
    };
    // An amount of 0.3 gives 2.4 eighths: two whole triangles and one that stops at 2.4.
    const float end = inSprite.fillAmount * 8;
    for (float eighth = 0; eighth < end; ++eighth)
        ioPainter.AddTriangle({rect.Center(), Vec2{0.5f}}, rim(eighth), rim(std::min(eighth + 1, end)), inSprite.color,
                              inSprite.additive);
}

}  // namespace

bool Sprite::Exists(std::string_view inName) {
    return Picture::Find(inName);
}

void Sprite::OnCreate() {
    // An empty name is not passed on, as SetSprite would turn a plain rectangle blank.
    if (!sprite.empty()) SetSprite(sprite);
    if (picture && size == Vec2{0}) size = picture->size;
}

void Sprite::SetSprite(std::string inName) {
    sprite = std::move(inName);
    picture = Picture::Find(sprite);
    isBlank = !picture;
    if (!picture && !sprite.empty()) Log::Missing("{} has no sprite '{}' to show", Object().Path(), sprite);
}

void Sprite::Paint(WidgetPainter& ioPainter) {
    // Written this way round so that a fill of NaN also draws nothing.
    if (isBlank || !(fillAmount > 0) || size.x <= 0 || size.y <= 0) return;
    const bool isSliced = picture && picture->border > 0;
    const Vec2 stretch = !picture || isSliced ? Vec2{1} : size / picture->size;
    // The larger stretch decides, so the more enlarged side stays sharp. A picture 64 wide shown
    // at 400 has a stretch of 6.25, which is held at 4.
    ioPainter.Use(
        picture ? &picture->AtScale(std::min(std::max(stretch.x, stretch.y), LargestStretch) * ioPainter.pixelsPerUnit)
                : nullptr);
    if (fillAmount < 1 && (fill == Fill::Radial || fill == Fill::RadialReverse)) return PaintRadial(ioPainter, *this);

    Rect window = LocalRect();
    const int axis = fill == Fill::Vertical;
    // Cuts the picture off and does not squeeze it: at 0.25 a sprite 200 wide shows its left 50
    // units.
    window.max[axis] = Lerp(window.min[axis], window.max[axis], fillAmount);
    if (isSliced)
        PaintSliced(ioPainter, *this, *picture, window);
    else
        PaintCropped(ioPainter, *this, LocalRect(), WholePicture, window);
}
