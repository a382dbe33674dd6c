#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Text.h"

/// YAML resources of one kind, each parsed once by `T::Parse(value, name)` and kept for good.
template <class T>
class ResourceCache {
public:
    explicit ResourceCache(const char* inExtension) : extension(inExtension) {}

    /// Null when there is no such file, when it is broken (logged once), and for a file that asks for itself.
    T* Load(std::string_view inPath) {
        const auto file = Resources::Locate(inPath, extension);
        if (!file) return nullptr;
        const auto [entry, isNew] = loaded.try_emplace(*file);
        std::unique_ptr<T>& resource = entry->second;
        if (!isNew) return resource.get();

        const size_t nameStart = file->rfind('/') + 1;
        const std::string name = file->substr(nameStart, file->rfind('.') - nameStart);
        try {
            resource = std::make_unique<T>(T::Parse(*Resources::LoadYaml(inPath, extension), name));
        } catch (const DataError& failure) {
            Log::Error("{}", failure.what());
        }
        return resource.get();
    }

private:
    const char* extension;
    std::unordered_map<std::string, std::unique_ptr<T>> loaded;  // by file
};
