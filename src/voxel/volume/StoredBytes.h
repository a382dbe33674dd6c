#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Fields.h"

namespace Tesselo {

/// Bytes that a template holds as hexadecimal text.
struct StoredBytes {
    std::vector<std::uint8_t> bytes;
};

}  // namespace Tesselo

DECLARE_CODEC(Tesselo::StoredBytes);
