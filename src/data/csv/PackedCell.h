#pragma once

#include <fmt/core.h>

#include <string_view>
#include <vector>

#include "data/csv/CsvCell.h"
#include "engine/core/Text.h"
#include "engine/core/Value.h"

/// Cells that hold several values, and the maps made from them. Faults throw DataError.
namespace PackedCell {

/// An empty cell has no parts.
inline std::vector<std::string_view> Parts(std::string_view inCell, char inSeparator) {
    return inCell.empty() ? std::vector<std::string_view>{} : Text::Split(inCell, inSeparator);
}

/// One number at least.
inline std::vector<int> Numbers(std::string_view inCell, char inSeparator) {
    std::vector<int> numbers;
    for (const std::string_view part : Text::Split(inCell, inSeparator)) numbers.push_back(CsvCell::As<int>(part));
    return numbers;
}

/// The first two parts of an entry.
template <class First, class Second>
std::pair<First, Second> Pair(const std::vector<std::string_view>& inParts) {
    if (inParts.size() < 2) throw DataError(fmt::format("'{}' lacks its second part", inParts.front()));
    return {CsvCell::As<First>(inParts[0]), CsvCell::As<Second>(inParts[1])};
}

template <class Map>
void AddOnce(Map& ioMap, typename Map::key_type inKey, typename Map::mapped_type inValue, std::string_view inWhat) {
    if (!ioMap.emplace(inKey, inValue).second)
        throw DataError(fmt::format("{} {} is given twice", inWhat, static_cast<int>(inKey)));
}

}  // namespace PackedCell
