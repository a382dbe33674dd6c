#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

/// The files under Assets/Resources. Paths have no extension, match without regard to case and never leave the folder.
namespace Resources {

/// The Assets folder, and the one in which the build left its rendered resources (sounds).
void SetFolders(const std::string& inAssets, const std::string& inRendered);
const std::string& AssetsFolder();
/// Looks at the disk again, after a tool has added a file.
void Rescan();

/// The file behind a path, for an extension such as ".yaml".
std::optional<std::string> Locate(std::string_view inPath, std::string_view inExtension);
/// The paths under a folder such as "Effect/", at any depth, sorted and spelt as on disk.
std::vector<std::string> List(std::string_view inFolder, std::string_view inExtension);

/// A ".csv" or ".txt" file, read anew.
std::optional<std::string> LoadText(std::string_view inPath);
/// Read and parsed anew; throws DataError.
std::optional<Value> LoadYaml(std::string_view inPath, std::string_view inExtension = ".yaml");

}  // namespace Resources
