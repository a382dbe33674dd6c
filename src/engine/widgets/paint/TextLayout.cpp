/*
 * Turns marked-up text into letters and breaks them into lines that fit a box. The constructor
 * takes out the tags and stores advances in font sizes, so that Fit can try one size after another
 * without measuring again. Each try calls BreakLines, and the first size that fits stays.
 */
#include "engine/widgets/paint/TextLayout.h"

#include "engine/core/Text.h"
#include "engine/widgets/paint/Font.h"

namespace {

constexpr int SmallestFontSize = 9;
constexpr float ShrinkBeforeCutting = 0.7f;  // a long word shrinks the text this far before it is cut in two

/// Calls inRun(text, colour, bold) for each stretch between tags. Brackets that hold no tag are text.
template <class Run>
void ForEachRun(std::string_view inText, Run inRun) {
    // Colours nest, and "-" returns to the one before; bold is a plain switch.
    std::vector<Color> colors;
    bool isBold = false;
    while (!inText.empty()) {
        const size_t close = inText.starts_with('[') ? inText.find(']') : inText.npos;
        const std::string_view tag = close == inText.npos ? "" : inText.substr(1, close - 1);
        size_t used = close + 1;
        if (const auto color = Color::Parse(tag)) {
            colors.push_back(*color);
        } else if (tag == "-") {
            if (!colors.empty()) colors.pop_back();
        } else if (tag == "b" || tag == "/b") {
            isBold = tag == "b";
        } else {
            // Searching from 1 takes at least one character, so a bracket that opens no tag comes
            // out as text and the loop moves on.
            used = std::min(inText.find('[', 1), inText.size());
            inRun(inText.substr(0, used), colors.empty() ? std::nullopt : std::optional(colors.back()), isBold);
        }
        inText.remove_prefix(used);
    }
}

}  // namespace

std::string TextLayout::WithoutMarkup(std::string_view inText) {
    std::string plain;
    ForEachRun(inText, [&](std::string_view inRun, const auto&, bool) { plain += inRun; });
    return plain;
}

TextLayout::TextLayout(std::string_view inText) {
    ForEachRun(inText, [&](std::string_view inRun, const std::optional<Color>& inColor, bool inBold) {
        for (const char32_t code : Text::DecodeUtf8(inRun))
            if (code >= ' ' || code == '\n')
                letters.push_back({code, inColor, inBold, code == '\n' ? 0 : Font::Advance(code)});
    });
}

bool TextLayout::BreakLines(float inWidth) {
    lines.clear();
    bool areWordsWhole = true;
    // The equals sign gives an empty text, or one ending in a newline, its last empty line.
    for (size_t first = 0; first <= letters.size();) {
        Line line{first, first, 0};
        std::optional<Line> toLastSpace;
        for (; line.end < letters.size() && letters[line.end].code != '\n'; line.width += letters[line.end++].advance) {
            // Noted before the width check, so a space that no longer fits can still end the line.
            // The space itself is not counted.
            if (letters[line.end].code == ' ') toLastSpace = line;
            // The first letter is taken however narrow the width, or the loop would never advance.
            if (line.end > first && line.width + letters[line.end].advance > inWidth) break;
        }
        const bool isFull = line.end < letters.size() && letters[line.end].code != '\n';
        const bool cutsWord = isFull && !toLastSpace;
        lines.push_back(isFull && toLastSpace ? *toLastSpace : line);
        // Skips the space or newline at the break; a cut word goes on with its very next letter.
        first = lines.back().end + (cutsWord ? 0 : 1);
        areWordsWhole = areWordsWhole && !cutsWord;
    }
    return areWordsWhole;
}

void TextLayout::Fit(const Limits& inLimits) {
    // A fitted layout has at least one line, so no lines means not yet fitted.
    if (inLimits == limits && !lines.empty()) return;
    limits = inLimits;
    const Vec2 room{limits.box.x > 0 ? limits.box.x : INFINITY, limits.box.y > 0 ? limits.box.y : INFINITY};

    for (fontSize = std::max(limits.fontSize, 1);; --fontSize) {
        const bool areWordsWhole = BreakLines(limits.wraps ? room.x / float(fontSize) : INFINITY);
        // Three lines at a spacing of 1.2 are 3.4 high, or 68 at size 20.
        size = {0, 1 + limits.lineSpacing * float(lines.size() - 1)};
        for (const Line& line : lines) size.x = std::max(size.x, line.width);
        size *= float(fontSize);

        // Starting from 20, cut words are refused until the size is down to 14.
        const bool mayCut = float(fontSize) <= float(limits.fontSize) * ShrinkBeforeCutting;
        // At the smallest size the result stands even if it overflows.
        if (fontSize <= SmallestFontSize || (size.x <= room.x + 0.01f && size.y <= room.y && (areWordsWhole || mayCut)))
            return;
    }
}
