/*
 * Draws letters with FreeType into shared texture pages and remembers the results. A request finds
 * the letter's face and index, Render shapes and rasterises it at the wanted size, and Pack copies
 * the bitmap into a page and returns its box and texture coordinates. Letters are kept by code,
 * glyphs by code, size and style, and failures are kept too. Nothing here locks, so calls must
 * come from one thread at a time.
 */
#include "engine/widgets/paint/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <deque>
#include <unordered_map>

namespace {

constexpr int PageSize = 512;
// FreeType's outline coordinates have 64 steps to a pixel.
constexpr int Subpixels = 64;
constexpr float BoldThickening = 0.035f;  // in font sizes
constexpr float OutlineWidth = 0.075f;

class Typeface {
public:
    struct Letter {
        FT_Face face = nullptr;
        FT_UInt index = 0;
        float advance = 0;
    };

    static Typeface& Instance() {
        static Typeface typeface;
        return typeface;
    }

    ~Typeface() {
        // The stroker goes before the library it was made from; closing the library also frees the
        // faces.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    const Letter& LetterOf(char32_t inCode) {
        // The entry is made before the search, so a missing letter is looked up and logged only
        // once. References into the map survive later insertions.
        const auto [entry, isNew] = letters.try_emplace(inCode);
        Letter& letter = entry->second;
        if (!isNew) return letter;

        // Index 0 is FreeType's missing glyph, so the search goes on until a font has the letter.
        // A file is opened only when the search first reaches it.
        for (size_t i = 0; i < std::size(FontFiles) && letter.index == 0; ++i) {
            if (!faces[i] && FT_New_Face(library, FontFiles[i], 0, &faces[i]) != 0) continue;
            letter = {faces[i], FT_Get_Char_Index(faces[i], inCode)};
        }
        if (letter.index == 0 || FT_Load_Glyph(letter.face, letter.index, FT_LOAD_NO_SCALE) != 0) {
            Log::Missing("The font has no glyph U+{:04X}", uint32_t(inCode));
            return letter = {};
        }
        // Unscaled, the advance is in font units: 600 of 1000 to the em becomes 0.6, which holds
        // at any size.
        letter.advance = float(letter.face->glyph->advance.x) / float(letter.face->units_per_EM);
        return letter;
    }

    const Font::Glyph& GlyphOf(char32_t inCode, int inSize, bool inBold, bool inOutline) {
        // The code fills the upper 32 bits, the size starts at bit 2, and the two lowest are the
        // styles: size 20 in bold makes 82 there. A negative size would spill into the code.
        const auto [entry, isNew] =
            glyphs.try_emplace(uint64_t(inCode) << 32 | uint64_t(inSize) << 2 | inBold << 1 | inOutline);
        if (isNew) entry->second = Render(LetterOf(inCode), inSize, inBold, inOutline);
        return entry->second;
    }

private:
    // The second only lends the symbols that the first lacks.
    static constexpr const char* FontFiles[] = {FONT_DIR "/NanumSquareRoundB.ttf", FONT_DIR "/NanumGothicBold.ttf"};

    Typeface() {
        FT_Init_FreeType(&library);
        FT_Stroker_New(library, &stroker);
    }

    Font::Glyph Render(const Letter& inLetter, int inSize, bool inBold, bool inOutline) {
        if (!inLetter.face) return {};
        FT_Set_Pixel_Sizes(inLetter.face, 0, FT_UInt(inSize));
        // Bold and outline both work on curves, which an embedded bitmap would lack.
        FT_Load_Glyph(inLetter.face, inLetter.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
        if (inBold)
            FT_Outline_Embolden(&inLetter.face->glyph->outline, FT_Pos(float(inSize) * BoldThickening * Subpixels));

        FT_Glyph shape;
        if (FT_Get_Glyph(inLetter.face->glyph, &shape) != 0) return {};
        if (inOutline) {
            // Small text keeps a visible edge: size 12 would give 0.9 pixels and gets 1.2, while
            // size 40 gets 3.
            const float width = std::max(float(inSize) * OutlineWidth, 1.2f);
            FT_Stroker_Set(stroker, FT_Fixed(width * Subpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                           0);
            FT_Glyph_Stroke(&shape, stroker, true);
        }
        // Stroking and rasterising each free the shape they replace, so the one release below
        // suits success and failure alike.
        const bool isDrawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
        const Font::Glyph glyph = isDrawn ? Pack(*reinterpret_cast<FT_BitmapGlyph>(shape)) : Font::Glyph{};
        FT_Done_Glyph(shape);
        return glyph;
    }

    /// Fills pages shelf by shelf, with a clear pixel between glyphs.
    Font::Glyph Pack(const FT_BitmapGlyphRec& inDrawn) {
        const Vec2i size(inDrawn.bitmap.width, inDrawn.bitmap.rows);
        // Blanks, and glyphs too large for a page, get no page.
        if (size.x == 0 || size.y == 0 || std::max(size.x, size.y) >= PageSize - 2) return {};
        // Starts a shelf below the tallest glyph of this one: from y = 1 with a height of 30, the
        // next begins at 32.
        if (pen.x + size.x >= PageSize) pen = {1, pen.y + std::exchange(shelfHeight, 0) + 1};
        if (pages.empty() || pen.y + size.y >= PageSize) {
            pages.push_back({Vec2i{PageSize}, std::vector<Color32>(PageSize * PageSize), true});
            pen = Vec2i{1};
            shelfHeight = 0;
        }

        Texture& page = pages.back();
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const uint8_t cover = inDrawn.bitmap.buffer[y * inDrawn.bitmap.pitch + x];
                // White multiplied by its coverage, so the vertex colour can tint it.
                page.pixels[size_t((pen.y + y) * PageSize + pen.x + x)] = {cover, cover, cover, cover};
            }
        }
        page.isChanged = true;

        const Vec2 corner(inDrawn.left, inDrawn.top - size.y);
        // Bitmap rows run downwards and the box upwards, so the lower corner takes the larger v.
        const Font::Glyph glyph{
            &page,
            {corner, corner + Vec2(size)},
            {Vec2(pen.x, pen.y + size.y) / float(PageSize), Vec2(pen.x + size.x, pen.y) / float(PageSize)}};
        pen.x += size.x + 1;
        shelfHeight = std::max(shelfHeight, size.y);
        return glyph;
    }

    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    FT_Face faces[std::size(FontFiles)] = {};
    std::unordered_map<char32_t, Letter> letters;
    std::unordered_map<uint64_t, Font::Glyph> glyphs;
    // A deque, because glyphs point at their pages and adding one at the end moves none.
    std::deque<Texture> pages;
    // Where the next glyph goes on the last page; earlier pages are not filled further.
    Vec2i pen{1};
    int shelfHeight = 0;
};

}  // namespace

float Font::Advance(char32_t inLetter) {
    return Typeface::Instance().LetterOf(inLetter).advance;
}

const Font::Glyph& Font::GlyphOf(char32_t inLetter, int inPixelSize, bool inBold, bool inOutline) {
    return Typeface::Instance().GlyphOf(inLetter, inPixelSize, inBold, inOutline);
}
