/*
 * Sorts a health share into three states and colours them; exactly 0.6f or 0.2f is Normal.
 */
#pragma once

#include "engine/core/Math.h"

/// How a health bar judges what is left.
enum class HpState { Good, Normal, Warning };

constexpr HpState HpStateOf(float inShare) {
    return inShare > 0.6f ? HpState::Good : inShare < 0.2f ? HpState::Warning : HpState::Normal;
}

// The colours follow the enum's order.
constexpr Color HpColorOf(HpState inState) {
    constexpr Color colors[] = {Color::Hex(0x4fdc5a), Color::Hex(0xffd23a), Color::Hex(0xff4545)};
    return colors[static_cast<int>(inState)];
}
