#pragma once

#include "engine/core/Fields.h"

/// Base of every table row.
struct CsvTableBase {
    virtual ~CsvTableBase() = default;

    /// Unpacks and derives, once all tables are read. Throws DataError.
    virtual void AfterParse() {}
    int GetID() const { return id; }

    int id = 0;

    FIELDS(id)
};
