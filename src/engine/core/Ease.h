#pragma once

#include "engine/core/Enum.h"

/// How a blend gets from 0 to 1. Back overshoots and settles; Step holds until the end.
enum class Ease { Linear, In, Out, InOut, BounceIn, BounceOut, Back, Step };
BOOST_DESCRIBE_ENUM(Ease, Linear, In, Out, InOut, BounceIn, BounceOut, Back, Step)

float Eased(Ease inEase, float inT);
