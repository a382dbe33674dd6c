#pragma once

#include "engine/widgets/Widget.h"

class Picture;

/// A picture from Assets/Resources/Sprite, by its file's name alone, tinted by `color`. An SVG whose root has
/// data-border="N" is sliced: its corners keep their size. Without a name it is a plain rectangle.
class Sprite final : public Widget {
public:
    /// Radial fills clockwise from the top, RadialReverse the other way; the others from the left and the bottom.
    enum class Fill { Horizontal, Vertical, Radial, RadialReverse };
    BOOST_DESCRIBE_NESTED_ENUM(Fill, Horizontal, Vertical, Radial, RadialReverse)

    static bool Exists(std::string_view inName);

    /// A sprite without a size takes its picture's.
    void OnCreate() override;
    const std::string& SpriteName() const { return sprite; }
    /// Logs a name that has no picture. Once set to "", it draws nothing.
    void SetSprite(std::string inName);
    void Paint(WidgetPainter& ioPainter) override;

    Fill fill = Fill::Horizontal;
    float fillAmount = 1;
    bool additive = false;

private:
    std::string sprite;
    Picture* picture = nullptr;
    bool isBlank = false;

    COMPONENT(Sprite, Widget, sprite, fill, fillAmount, additive)
};
