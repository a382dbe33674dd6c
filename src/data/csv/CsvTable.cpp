/*
 * Cuts a table's text into lower-case column names and rows of cells. The cells are views, so the
 * text must outlive the sheet.
 */
#include "data/csv/CsvTable.h"

#include <algorithm>

#include "data/services/ResourceManager.h"
#include "engine/core/Resources.h"
#include "engine/core/Text.h"

namespace {

constexpr size_t FirstRowLine = 2;  // after the names and the types

}  // namespace

std::string CsvSheet::LoadText(const std::string& inPath) {
    if (auto text = Resources::LoadText(inPath)) return std::move(*text);
    ResourceManager::ReportMissing(inPath);
    throw DataError(inPath + " : table file null");
}

CsvSheet::CsvSheet(const std::string& inPath, std::string_view inText) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (inText.starts_with(ByteOrderMark)) inText.remove_prefix(ByteOrderMark.size());

    const auto lines = Text::Split(inText, '\n');
    for (const std::string_view cell : Text::Split(Text::Trim(lines.front()), ',')) {
        columns.push_back(Text::Lower(cell));
        // Lets a heading such as #ID fill the field id.
        std::erase(columns.back(), '#');
    }
    for (size_t i = FirstRowLine; i < lines.size(); ++i) {
        const std::string_view line = Text::Trim(lines[i]);
        if (line.empty() || line.front() == '#') continue;
        rows.push_back(Text::Split(line, ','));
        // A row of the wrong length is logged but kept. CsvTable leaves the fields of its missing
        // cells at their defaults.
        if (rows.back().size() == columns.size()) continue;
        Log::Warning("{}", inPath);
        Log::Warning("Table Field Lengh Error");
    }
}

size_t CsvSheet::FindColumn(std::string_view inFieldName) const {
    const auto found = std::ranges::find(columns, Text::Lower(inFieldName));
    // npos is beyond any row's size, so CsvTable skips a field without a column.
    return found == columns.end() ? std::string::npos : static_cast<size_t>(found - columns.begin());
}
