#pragma once

#include "engine/widgets/Widget.h"

struct TextLayout;

/// Text, with the markup [RRGGBB] (or [RRGGBBAA]) ... [-] for colour and [b] ... [/b] for bold. It wraps at its width
/// and shrinks until it fits its size; a width or height of 0 sets no limit. The pivot aligns it, unless `align` does.
class Label final : public Widget {
public:
    enum class Align { Pivot, Left, Center, Right };
    BOOST_DESCRIBE_NESTED_ENUM(Align, Pivot, Left, Center, Right)

    void OnCreate() override;
    const std::string& Text() const { return text; }
    void SetText(std::string inText);
    /// Without markup.
    std::string PlainText() const;
    /// What the text really takes up, and the size that it has shrunk to.
    Vec2 PrintedSize();
    int PrintedFontSize();
    int LetterCount();
    void Paint(WidgetPainter& ioPainter) override;

    int fontSize = 22;
    bool bold = false;
    bool wrap = true;  // false: breaks only at line feeds
    Align align = Align::Pivot;
    float lineSpacing = 1.25f;
    Color outlineColor = Color::Hex(0x14121f);  // none at alpha 0
    int shownLetters = -1;                      // all when negative

private:
    const TextLayout& Layout();

    std::string text;
    std::shared_ptr<TextLayout> layout;

    COMPONENT(Label, Widget, text, fontSize, bold, wrap, align, lineSpacing, outlineColor)
};
