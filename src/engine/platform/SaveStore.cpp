/*
 * Reads the whole file at each call, and saves by replacing one record and writing everything
 * back. A missing file is an empty store, but one that is there and cannot be read or parsed
 * throws, so that Save does not write over records it could not load.
 */
#include "engine/platform/SaveStore.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

std::string SaveStore::Path() const {
    return Application::DataFolder() + "/" + fileName;
}

Value SaveStore::ReadAll() const {
    if (!Files::Exists(Path())) return {};
    const auto text = Files::Read(Path());
    if (!text) throw DataError("the file cannot be read");
    Value all = Value::FromJson(*text);
    if (all.kind != Value::Kind::Map) throw DataError("the file holds no records");
    return all;
}

bool SaveStore::KeyExists(const std::string& inKey) const {
    return ReadAll().Find(inKey);
}

Value SaveStore::Load(const std::string& inKey) const {
    const Value all = ReadAll();
    const Value* record = all.Find(inKey);
    // Copied, because the record found belongs to the local map, which ends with this call.
    return record ? *record : Value{};
}

bool SaveStore::Save(const std::string& inKey, Value inRecord) const {
    try {
        // Reading comes first: when it throws, Write is not reached.
        Value all = ReadAll();
        all.Set(inKey, std::move(inRecord));
        if (Files::Write(Path(), all.ToJson())) return true;
        Log::Error("Could not write {}", Path());
    } catch (const DataError& failure) {
        Log::Error("Not saving over {}: {}", Path(), failure.what());
    }
    return false;
}
