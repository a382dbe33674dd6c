/*
 * Reads, writes, renames and lists files, reporting failure through return values. Write fills a
 * draft beside the target and renames it over the target as its last step, calling Delete on the
 * draft if a step fails. SetAside uses Exists to look for a free name.
 */
#include "engine/core/Files.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

bool Files::Exists(const std::string& inPath) {
    std::error_code error;
    return fs::exists(inPath, error);
}

std::optional<std::string> Files::Read(const std::string& inPath) {
    std::error_code error;
    const uintmax_t size = fs::file_size(inPath, error);
    FILE* file = error ? nullptr : std::fopen(inPath.c_str(), "rb");
    if (!file) return std::nullopt;

    std::string bytes(size, '\0');
    // A file that has shrunk since its size was taken gives a short read and counts as a failure.
    // An empty file passes and gives an empty string.
    const bool isWhole = std::fread(bytes.data(), 1, size, file) == size;
    std::fclose(file);
    if (!isWhole) return std::nullopt;
    return bytes;
}

bool Files::Write(const std::string& inPath, std::string_view inBytes) {
    std::error_code error;
    // The error is not looked at: without the folder, the fopen below fails.
    fs::create_directories(fs::path(inPath).parent_path(), error);
    const std::string draft = inPath + ".new";
    FILE* file = std::fopen(draft.c_str(), "wb");
    if (!file) return false;

    bool isWritten = inBytes.empty() || std::fwrite(inBytes.data(), 1, inBytes.size(), file) == inBytes.size();
    // The bytes must reach the disk before the rename gives them the real name.
    isWritten = isWritten && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // fclose stands first so that the file is closed even after a failed write.
    isWritten = std::fclose(file) == 0 && isWritten;
    if (isWritten && std::rename(draft.c_str(), inPath.c_str()) == 0) return true;
    Delete(draft);
    return false;
}

bool Files::Delete(const std::string& inPath) {
    std::error_code error;
    return fs::remove(inPath, error);
}

std::optional<std::string> Files::SetAside(const std::string& inPath) {
    std::string aside = inPath + ".unreadable";
    // rename replaces an existing target, so earlier files are stepped over: ".unreadable",
    // ".unreadable2", ".unreadable3".
    for (int number = 2; Exists(aside); ++number) aside = inPath + ".unreadable" + std::to_string(number);
    if (std::rename(inPath.c_str(), aside.c_str()) != 0) return std::nullopt;
    return aside;
}

std::vector<std::string> Files::List(const std::string& inFolder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(inFolder, error))
        if (entry.is_regular_file(error)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}
