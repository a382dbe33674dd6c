#pragma once

#include "engine/core/Value.h"

/// Whole records by key, in one JSON file of the data folder. WriteValue and ReadValue convert the records.
class SaveStore {
public:
    explicit SaveStore(std::string inFileName) : fileName(std::move(inFileName)) {}

    std::string Path() const;
    // Both throw DataError when the file is there but is not a store.
    bool KeyExists(const std::string& inKey) const;
    /// Null for an absent key.
    Value Load(const std::string& inKey) const;
    /// On failure logs an error and leaves the file as it was; so it does when the file is not a store.
    bool Save(const std::string& inKey, Value inRecord) const;

private:
    Value ReadAll() const;

    std::string fileName;
};
