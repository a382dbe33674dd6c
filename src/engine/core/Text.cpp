/*
 * Trims, splits, parses and formats text. Words and the number parsers build on Trim, and ToInt,
 * ToInt64 and ToFloat share ParseNumber. Trim, Split and Words return views into the caller's
 * text, which must outlive them.
 */
#include "engine/core/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace {

constexpr std::string_view WhiteSpace = " \t\r\n";

template <class Number>
std::optional<Number> ParseNumber(std::string_view inText) {
    inText = Text::Trim(inText);
    // from_chars takes no leading plus, so one is dropped. "+-5" keeps its plus and is refused;
    // otherwise it would read as -5.
    if (inText.starts_with('+') && !inText.starts_with("+-")) inText.remove_prefix(1);
    Number number{};
    const char* end = inText.data() + inText.size();
    const auto [stop, error] = std::from_chars(inText.data(), end, number);
    // The error covers empty text and numbers out of range; the stop position catches leftovers,
    // as in "12a".
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

}  // namespace

std::string_view Text::Trim(std::string_view inText) {
    const size_t first = inText.find_first_not_of(WhiteSpace);
    if (first == inText.npos) return {};
    return inText.substr(first, inText.find_last_not_of(WhiteSpace) - first + 1);
}

std::vector<std::string_view> Text::Split(std::string_view inText, char inSeparator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = inText.find(inSeparator)) != inText.npos; inText.remove_prefix(end + 1))
        pieces.push_back(inText.substr(0, end));
    // The rest after the last separator is a piece too: "a,,b" gives "a", "" and "b", and empty
    // text gives one empty piece.
    pieces.push_back(inText);
    return pieces;
}

std::vector<std::string_view> Text::Words(std::string_view inText) {
    std::vector<std::string_view> words;
    while (!(inText = Trim(inText)).empty()) {
        words.push_back(inText.substr(0, inText.find_first_of(WhiteSpace)));
        inText.remove_prefix(words.back().size());
    }
    return words;
}

std::string Text::Lower(std::string_view inText) {
    std::string lower(inText);
    // Only ASCII letters change, so UTF-8 sequences and the length stay as they are.
    for (char& letter : lower)
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    return lower;
}

std::optional<int> Text::ToInt(std::string_view inText) {
    return ParseNumber<int>(inText);
}

std::optional<int64_t> Text::ToInt64(std::string_view inText) {
    return ParseNumber<int64_t>(inText);
}

std::optional<float> Text::ToFloat(std::string_view inText) {
    const auto number = ParseNumber<float>(inText);
    // from_chars accepts "inf" and "nan", hence the check.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::string Text::FromFloat(float inValue) {
    // Negative zero equals 0 and so also prints as "0".
    return inValue == 0 ? "0" : fmt::format("{:.7G}", inValue);
}

std::string Text::WithThousands(int64_t inValue) {
    std::string text = std::to_string(inValue);
    const int firstDigit = inValue < 0 ? 1 : 0;
    // Works from the right and stops before the sign: "-123456" gets a comma at 4, and the next
    // position, 1, is not past firstDigit.
    for (int at = int(text.size()) - 3; at > firstDigit; at -= 3) text.insert(size_t(at), ",");
    return text;
}

std::u32string Text::DecodeUtf8(std::string_view inText) {
    std::u32string letters;
    for (size_t at = 0; at < inText.size();) {
        const uint8_t lead = inText[at++];
        // The leading one bits give the sequence length: 0 for ASCII, 1 for a stray continuation
        // byte. For the bytes C3 A9 the length is 2, the lead leaves 3, and 3 << 6 | 0x29 is
        // U+00E9.
        const int length = std::countl_one(lead);
        char32_t letter = lead & (0x7f >> length);
        int following = length - 1;
        for (; following > 0 && at < inText.size() && (inText[at] & 0xc0) == 0x80; --following)
            letter = letter << 6 | (inText[at++] & 0x3f);
        // A sequence cut short becomes one '?', and decoding goes on at the byte that broke it.
        letters += length == 1 || length > 4 || following > 0 ? U'?' : letter;
    }
    return letters;
}
