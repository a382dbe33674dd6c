#pragma once

#include "engine/render/DrawList.h"
#include "engine/widgets/Widget.h"

/// The interface's one typeface.
namespace Font {

struct Glyph {
    const Texture* page = nullptr;  // null for a blank
    Rect box;                       // in pixels from the pen
    Rect uv;
};

/// In font sizes. A letter that the font lacks is logged once.
float Advance(char32_t inLetter);
/// With inOutline, the letter thickened all round, to lie behind the letter itself.
const Glyph& GlyphOf(char32_t inLetter, int inPixelSize, bool inBold, bool inOutline);

}  // namespace Font
