/*
 * Keeps settings in one JSON map and holds none of it in memory: a getter reads and parses the
 * file anew, and a setter reads it, changes one key and writes the whole map back. The typed
 * functions only choose the type for GetPreference and SetPreference. A damaged file reads as an
 * empty map, so the next setter replaces it.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Fields.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace {

std::string PreferencesPath() {
    return Application::DataFolder() + "/Preferences.json";
}

Value ReadPreferences() {
    try {
        Value all = Value::FromJson(Files::Read(PreferencesPath()).value_or("{}"));
        // The result is dropped. The call is there so that valid JSON of another kind, such as a
        // list, ends in the catch below.
        all.AsMap();
        return all;
    } catch (const DataError&) {
        return {};
    }
}

template <class T>
T GetPreference(const std::string& inKey, const T& inDefault) {
    try {
        const Value all = ReadPreferences();
        const Value* stored = all.Find(inKey);
        // A stored value that does not convert to T throws, and the caller gets the default as if
        // the key were absent.
        return stored ? ValueAs<T>(*stored) : inDefault;
    } catch (const DataError&) {
        return inDefault;
    }
}

void SetPreference(const std::string& inKey, Value inValue) {
    Value all = ReadPreferences();
    all.Set(inKey, std::move(inValue));
    // A failed write is only logged; the setters do not report it to their callers.
    if (!Files::Write(PreferencesPath(), all.ToJson())) Log::Error("Could not write {}", PreferencesPath());
}

}  // namespace

bool Preferences::HasKey(const std::string& inKey) {
    return ReadPreferences().Find(inKey);
}

int Preferences::GetInt(const std::string& inKey, int inDefault) {
    return GetPreference(inKey, inDefault);
}

float Preferences::GetFloat(const std::string& inKey, float inDefault) {
    return GetPreference(inKey, inDefault);
}

std::string Preferences::GetString(const std::string& inKey, const std::string& inDefault) {
    return GetPreference(inKey, inDefault);
}

void Preferences::SetInt(const std::string& inKey, int inValue) {
    SetPreference(inKey, WriteValue(inValue));
}

void Preferences::SetFloat(const std::string& inKey, float inValue) {
    SetPreference(inKey, WriteValue(inValue));
}

void Preferences::SetString(const std::string& inKey, const std::string& inValue) {
    SetPreference(inKey, WriteValue(inValue));
}

void Preferences::DeleteAll() {
    Files::Delete(PreferencesPath());
}
