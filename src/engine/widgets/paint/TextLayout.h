#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

/// A marked-up text, broken into lines at the largest font size that fits a box.
struct TextLayout {
    struct Letter {
        char32_t code;
        std::optional<Color> color;  // from markup
        bool isBold;
        float advance;  // in font sizes
    };
    struct Line {
        size_t first, end;
        float width;  // in font sizes
    };
    struct Limits {
        Vec2 box{0};  // 0 sets no limit
        int fontSize = 0;
        float lineSpacing = 0;
        bool wraps = false;

        bool operator==(const Limits&) const = default;
    };

    static std::string WithoutMarkup(std::string_view inText);

    explicit TextLayout(std::string_view inText);
    void Fit(const Limits& inLimits);

    std::vector<Letter> letters;
    std::vector<Line> lines;
    Limits limits;
    int fontSize = 0;
    Vec2 size{0};

private:
    /// False when a word had to be cut.
    bool BreakLines(float inWidth);
};
