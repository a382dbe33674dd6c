#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The custom model file: one list of 32-bit voxel keys as an [MS-NRBF] record stream.
namespace KeyListFormat {

std::string Write(std::span<const std::int32_t> inKeys);

/// Nothing when the bytes are cut short, garbled or of another shape.
std::optional<std::vector<std::int32_t>> Read(std::string_view inBytes);

}  // namespace KeyListFormat
