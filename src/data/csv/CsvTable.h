#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/csv/CsvCell.h"
#include "data/csv/CsvTableBase.h"
#include "engine/core/Log.h"

/// A table's text cut into cells: what all tables share, whatever their rows. It points into the text.
struct CsvSheet {
    /// Throws DataError when there is no such resource.
    static std::string LoadText(const std::string& inPath);

    CsvSheet(const std::string& inPath, std::string_view inText);

    /// The column that fills a field, whatever the case; past every row's end when there is none.
    size_t FindColumn(std::string_view inFieldName) const;

    std::vector<std::string> columns;
    std::vector<std::vector<std::string_view>> rows;
};

/// Read-only rows by id, in file order. Whatever loads throws DataError at the first fault.
template <class T>
class CsvTable {
public:
    CsvTable() = default;
    explicit CsvTable(const std::string& inPath) : CsvTable(inPath, CsvSheet::LoadText(inPath)) {}
    CsvTable(std::string inPath, std::string_view inText) : csvTablePath(std::move(inPath)) { CsvParseFields(inText); }

    /// Null, with a line in the log, for a missing id.
    const T* operator[](int id) const {
        const T* row = GetTable(id);
        if (!row) Log::Missing("{} 잘못된 아이디입니다 - {}", csvTablePath, id);
        return row;
    }

    /// Null, silently, for a missing id.
    const T* GetTable(int inID) const {
        const auto found = tableDic.find(inID);
        return found == tableDic.end() ? nullptr : &rows[found->second];
    }

    bool ContainKey(int id) const { return tableDic.contains(id); }

    std::vector<const T*> GetAllTable() const {
        std::vector<const T*> all;
        for (const T& row : rows) all.push_back(&row);
        return all;
    }

    void AfterParse() {
        for (T& row : rows) {
            try {
                row.AfterParse();
            } catch (const DataError& failure) {
                throw DataError(fmt::format("{}\n{} : id {}", failure.what(), csvTablePath, row.id));
            }
        }
    }

private:
    void CsvParseFields(std::string_view inText) {
        const CsvSheet sheet(csvTablePath, inText);
        std::vector<size_t> fieldColumns;
        T().ListFields([&](const char* inName, auto&) { fieldColumns.push_back(sheet.FindColumn(inName)); });

        for (const auto& cells : sheet.rows) {
            rows.push_back(CreateTableData(sheet, fieldColumns, cells));
            if (!tableDic.emplace(rows.back().GetID(), rows.size() - 1).second)
                throw DataError(fmt::format("{} : the id {} is given twice", csvTablePath, rows.back().id));
        }
    }

    T CreateTableData(const CsvSheet& inSheet, const std::vector<size_t>& inFieldColumns,
                      const std::vector<std::string_view>& inCells) const {
        T row;
        auto nextColumn = inFieldColumns.begin();
        row.ListFields([&](const char*, auto& outField) {
            const size_t column = *nextColumn++;
            if (column >= inCells.size()) return;
            try {
                if constexpr (requires { CsvCell::Read(inCells[column], outField); })
                    CsvCell::Read(inCells[column], outField);
                else
                    Log::Warning("테이블의 타입을 찾지 못했습니다{}", inCells[column]);
            } catch (const DataError& failure) {
                throw DataError(fmt::format("{}\nFieldName: {} : {}, {}", failure.what(), csvTablePath,
                                            inSheet.columns[column], inCells[column]));
            }
        });
        return row;
    }

    std::string csvTablePath;
    std::vector<T> rows;
    std::unordered_map<int, size_t> tableDic;  // id to its place in rows
};
