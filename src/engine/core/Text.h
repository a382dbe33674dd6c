#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// String chores and number formats, none of which heeds the locale.
namespace Text {

std::string_view Trim(std::string_view inText);
/// Keeps empty pieces.
std::vector<std::string_view> Split(std::string_view inText, char inSeparator);
/// Splits at runs of white space.
std::vector<std::string_view> Words(std::string_view inText);
std::string Lower(std::string_view inText);

// The whole text, less surrounding white space, must be the number.
std::optional<int> ToInt(std::string_view inText);
std::optional<int64_t> ToInt64(std::string_view inText);
/// Refuses infinities and NaN.
std::optional<float> ToFloat(std::string_view inText);

/// The shortest general form, with up to seven significant digits.
std::string FromFloat(float inValue);
/// 1234567 gives "1,234,567".
std::string WithThousands(int64_t inValue);

std::u32string DecodeUtf8(std::string_view inText);

}  // namespace Text
