#pragma once

#include <string>

#include "data/csv/CsvTableBase.h"

/// One text in both languages.
struct TLocalize final : CsvTableBase {
    /// The text in the account's language.
    const std::string& Get() const;

    std::string kr;
    std::string en;

    FIELDS_WITH_BASE(CsvTableBase, kr, en)
};
