/*
 * Converts colours to and from six hex digits and gives each kind of animation event its colour.
 */
#include "data/helpers/ColorFunctions.h"

#include <fmt/core.h>

Color StaticFunction::HexToColor(std::string_view hex) {
    // Digits after the sixth are ignored, so an alpha pair at the end has no effect. Text that
    // doesn't parse gives a default Color.
    return Color::Parse(hex.substr(0, 6)).value_or(Color{});
}

std::string StaticFunction::ColorToHex(Color32 color) {
    return fmt::format("{:02X}{:02X}{:02X}", color.r, color.g, color.b);
}

Color StaticFunction::GetEventColor(GameDefine::AnimEventType inAnimType) {
    switch (inAnimType) {
        case GameDefine::AnimEventType::Attack: return Color::Hex(0xff0000);
        case GameDefine::AnimEventType::Effect: return Color::Hex(0xff00ff);
        case GameDefine::AnimEventType::Trigger: return Color::Hex(0xffeb04);
        case GameDefine::AnimEventType::Sound: return Color::Hex(0x00ffff);
    }
    return Color::Hex(0xffffff);
}
