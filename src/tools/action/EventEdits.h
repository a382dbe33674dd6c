#pragma once

#include <string>

#include "actors/events/AnimEvent.h"

/// What the action tool's windows share about events.
namespace EventEdits {

inline constexpr float EarliestRootMotion = 0.1f;

/// To hundredths of a second.
float RoundTime(float inSeconds);
/// The time itself, unless it would switch root motion too early.
float AllowedTime(const AnimTriggerEvent& inEvent, float inSeconds);
/// The JSON text of a new event of that kind.
std::string NewEvent(GameDefine::AnimEventType inType, float inSeconds);

/// Vectors are typed as "x_y_z".
std::string VectorText(const Vec3& inVector);
/// Throws DataError.
Vec3 ParseVector(const std::string& inText);

}  // namespace EventEdits
