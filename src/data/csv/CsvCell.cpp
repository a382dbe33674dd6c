/*
 * Turns the text of one table cell into a number, a truth value or a string. The number and truth
 * readers share one path: a parser returns an optional, and Readable unwraps it or throws
 * DataError with the cell and what was wanted. Strings are copied as they stand.
 */
#include "data/csv/CsvCell.h"

#include <fmt/core.h>

#include "engine/core/Text.h"
#include "engine/core/Value.h"

namespace {

template <class T>
T Readable(const std::optional<T>& inParsed, std::string_view inCell, const char* inWanted) {
    if (!inParsed) throw DataError(fmt::format("'{}' is not {}", inCell, inWanted));
    return *inParsed;
}

// A number is tried first, so 0 is false and 2 or -1 is true. Words match in any case.
std::optional<bool> ToTruth(std::string_view inCell) {
    if (const auto number = Text::ToInt(inCell)) return *number != 0;
    const std::string word = Text::Lower(Text::Trim(inCell));
    if (word == "true" || word == "false") return word == "true";
    return std::nullopt;
}

}  // namespace

void CsvCell::Read(std::string_view inCell, int& outField) {
    outField = Readable(Text::ToInt(inCell), inCell, "a whole number or a known name");
}

void CsvCell::Read(std::string_view inCell, int64_t& outField) {
    outField = Readable(Text::ToInt64(inCell), inCell, "a whole number");
}

void CsvCell::Read(std::string_view inCell, float& outField) {
    outField = Readable(Text::ToFloat(inCell), inCell, "a number");
}

void CsvCell::Read(std::string_view inCell, bool& outField) {
    outField = Readable(ToTruth(inCell), inCell, "true or false");
}

void CsvCell::Read(std::string_view inCell, std::string& outField) {
    outField = inCell;
}
