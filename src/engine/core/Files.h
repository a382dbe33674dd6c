#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole-file access. Nothing here throws.
namespace Files {

bool Exists(const std::string& inPath);
std::optional<std::string> Read(const std::string& inPath);
/// Writes beside the file, flushes and renames, so that a kill or a full disk leaves the old file whole.
[[nodiscard]] bool Write(const std::string& inPath, std::string_view inBytes);
bool Delete(const std::string& inPath);
/// Renames an unreadable file to a free name beside it, and returns that path.
std::optional<std::string> SetAside(const std::string& inPath);
/// The names of the files in a folder, sorted.
std::vector<std::string> List(const std::string& inFolder);

}  // namespace Files
