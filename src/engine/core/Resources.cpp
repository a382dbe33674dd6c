/*
 * Keeps an index from lower-case path to file on disk and answers lookups from it. The folders are
 * walked only by Rescan, which SetFolders also calls; before that the index is empty and lookups
 * find nothing. LoadText and LoadYaml locate a file through the index but read its contents on
 * each call.
 */
#include "engine/core/Resources.h"

#include <filesystem>
#include <map>

#include "engine/core/Files.h"
#include "engine/core/Text.h"

namespace {

struct ResourceFile {
    std::string path;  // within the resources, with its extension
    std::string file;
};

std::string assetsFolder;
std::string renderedFolder;
std::map<std::string, ResourceFile> resourceFiles;  // by lower-case path

void IndexFolder(const std::string& inFolder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(inFolder, error)) {
        if (!entry.is_regular_file(error)) continue;
        const std::string file = entry.path();
        // inFolder must end in a slash, so that the cut leaves a path such as "Effect/Glow.yaml",
        // stored under "effect/glow.yaml".
        const std::string path = file.substr(inFolder.size());
        resourceFiles[Text::Lower(path)] = {path, file};
    }
}

const ResourceFile* FindResource(std::string_view inPath, std::string_view inExtension) {
    // Only the path is lowered, so an extension has to be passed in lower case to match.
    const auto found = resourceFiles.find(Text::Lower(inPath).append(inExtension));
    return found == resourceFiles.end() ? nullptr : &found->second;
}

}  // namespace

void Resources::SetFolders(const std::string& inAssets, const std::string& inRendered) {
    assetsFolder = inAssets;
    renderedFolder = inRendered;
    Rescan();
}

const std::string& Resources::AssetsFolder() {
    return assetsFolder;
}

void Resources::Rescan() {
    resourceFiles.clear();
    IndexFolder(assetsFolder + "/Resources/");
    // Indexed second, so a rendered file replaces an asset with the same key.
    if (!renderedFolder.empty()) IndexFolder(renderedFolder + "/");
}

std::optional<std::string> Resources::Locate(std::string_view inPath, std::string_view inExtension) {
    const ResourceFile* found = FindResource(inPath, inExtension);
    return found ? std::optional(found->file) : std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view inFolder, std::string_view inExtension) {
    const std::string folder = Text::Lower(inFolder);
    std::vector<std::string> paths;
    // Keys are compared but the path as spelt on disk is returned. Cutting it by the key's length
    // works because Text::Lower keeps the length. The map's order makes the result sorted, without
    // regard to case.
    for (const auto& [key, resource] : resourceFiles)
        if (key.starts_with(folder) && key.ends_with(inExtension))
            paths.push_back(resource.path.substr(0, key.size() - inExtension.size()));
    return paths;
}

std::optional<std::string> Resources::LoadText(std::string_view inPath) {
    // The ".csv" file wins when both exist, and the ".txt" file is not tried even if reading the
    // first fails.
    for (const char* extension : {".csv", ".txt"})
        if (const ResourceFile* found = FindResource(inPath, extension)) return Files::Read(found->file);
    return std::nullopt;
}

std::optional<Value> Resources::LoadYaml(std::string_view inPath, std::string_view inExtension) {
    const ResourceFile* found = FindResource(inPath, inExtension);
    if (!found) return std::nullopt;
    const auto text = Files::Read(found->file);
    // A file in the index that cannot be read throws, whereas an unknown path gives an empty
    // result.
    if (!text) throw DataError(found->path + " cannot be read");
    return Value::FromYaml(*text, found->path);
}
