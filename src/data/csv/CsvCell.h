#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Enum.h"

/// Reads a table cell, or a piece of a packed one. What cannot be read throws DataError.
namespace CsvCell {

void Read(std::string_view inCell, int& outField);
void Read(std::string_view inCell, int64_t& outField);
void Read(std::string_view inCell, float& outField);
void Read(std::string_view inCell, bool& outField);
void Read(std::string_view inCell, std::string& outField);

/// By exact name or by number.
template <class E>
requires std::is_enum_v<E>
void Read(std::string_view inCell, E& outField) {
    const auto named = ParseEnum<E>(inCell);
    int number = 0;
    if (!named) Read(inCell, number);
    outField = named.value_or(static_cast<E>(number));
}

template <class T>
T As(std::string_view inCell) {
    T value{};
    Read(inCell, value);
    return value;
}

}  // namespace CsvCell
