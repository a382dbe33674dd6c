#pragma once

#include <string>
#include <string_view>

#include "data/GameDefine.h"
#include "engine/core/Math.h"

namespace StaticFunction {

/// Reads "RRGGBB" as an opaque colour.
Color HexToColor(std::string_view hex);
std::string ColorToHex(Color32 color);
/// The colour that marks a kind of animation event in the action tool.
Color GetEventColor(GameDefine::AnimEventType inAnimType);

}  // namespace StaticFunction
