/*
 * Draws marked-up text through a TextLayout that is rebuilt when the text changes and fitted again
 * on each use. Measuring and painting both go through Layout(), so they agree on line breaks and
 * font size.
 */
#include "engine/widgets/Label.h"

#include "engine/widgets/paint/Font.h"
#include "engine/widgets/paint/TextLayout.h"
#include "engine/widgets/paint/WidgetPainter.h"

REGISTER_COMPONENT(Label)

namespace {
constexpr float Ascent = 0.85f;  // from a line's top to its baseline, in font sizes
}

void Label::OnCreate() {
    layout = std::make_shared<TextLayout>(text);
}

void Label::SetText(std::string inText) {
    if (inText == text) return;
    text = std::move(inText);
    layout = std::make_shared<TextLayout>(text);
}

std::string Label::PlainText() const {
    return TextLayout::WithoutMarkup(text);
}

const TextLayout& Label::Layout() {
    // Measuring may come before OnCreate.
    if (!layout) OnCreate();
    // Size, font size and wrap can be set directly, without a call to SetText, so the fit is asked
    // for each time.
    layout->Fit({size, fontSize, lineSpacing, wrap});
    return *layout;
}

Vec2 Label::PrintedSize() {
    return Layout().size;
}

int Label::PrintedFontSize() {
    return Layout().fontSize;
}

int Label::LetterCount() {
    return int(Layout().letters.size());
}

void Label::Paint(WidgetPainter& ioPainter) {
    const TextLayout& laid = Layout();
    const float em = float(laid.fontSize), pixels = ioPainter.pixelsPerUnit;
    const int pixelSize = std::max(RoundToInt(em * pixels), 1);
    const Rect box = LocalRect();
    // Left, Center and Right give 0, 0.5 and 1.
    const Vec2 share{align == Align::Pivot ? PivotShare(pivot).x : float(int(align) - int(Align::Left)) / 2,
                     PivotShare(pivot).y};
    // Letters past this count are still laid out, so text revealed bit by bit does not reflow.
    const size_t shownCount = shownLetters < 0 ? laid.letters.size() : size_t(shownLetters);

    // The outlines go first, or they would cover the ink of neighbouring letters.
    for (const bool isOutline : {true, false}) {
        if (isOutline && outlineColor.a == 0) continue;
        float baseline = box.max.y - (size.y - laid.size.y) * (1 - share.y) - Ascent * em;
        for (const TextLayout::Line& line : laid.lines) {
            float x = box.min.x + (size.x - line.width * em) * share.x;
            for (size_t i = line.first; i < std::min(line.end, shownCount); x += laid.letters[i++].advance * em) {
                const TextLayout::Letter& letter = laid.letters[i];
                const Font::Glyph& glyph = Font::GlyphOf(letter.code, pixelSize, bold || letter.isBold, isOutline);
                // Skips the drawing; the loop's step still advances x.
                if (!glyph.page) continue;

                // The pen snaps to whole pixels, while x keeps its fraction so that rounding does
                // not add up along the line.
                const Vec2 pen = glm::round(Vec2(x, baseline) * pixels);
                const Color ink = isOutline ? outlineColor : letter.color.value_or(color.WithAlpha(1));
                ioPainter.Use(glyph.page);
                ioPainter.AddRect({(pen + glyph.box.min) / pixels, (pen + glyph.box.max) / pixels}, glyph.uv,
                                  ink.WithAlpha(ink.a * color.a));
            }
            baseline -= lineSpacing * em;
        }
    }
}
