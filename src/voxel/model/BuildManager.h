#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/GameDefine.h"
#include "data/csv/CsvTable.h"
#include "data/tables/TVoxel.h"
#include "engine/scene/Ref.h"

class SceneObject;
namespace Tesselo {
class Volume;
}

/// Fills body parts from voxel rows, and reads and writes models: the player's own, and the tools' model tables.
class BuildManager {
public:
    static constexpr size_t PartCount = static_cast<size_t>(GameDefine::EPartsType::MAX);
    using PartRows = std::array<std::vector<TVoxel>, PartCount>;  // in EPartsType order
    using PartVolumes = std::array<Ref<Tesselo::Volume>, PartCount>;

    /// Gives the volume a new voxel array that holds just these rows, and meshes it at once.
    void MakeParts(std::span<const TVoxel> inVoxelList, Tesselo::Volume& inVolume) const;
    /// A row whose part is none of the six is logged and left out.
    static PartRows SortByPart(std::span<const TVoxel> inRows);
    static PartRows SortByPart(const CsvTable<TVoxel>& inTable);
    /// The shown volumes below the root that are named after parts.
    static PartVolumes FindParts(const SceneObject& inRoot);

    // The custom model file
    /// The default hero's rows when there is no file. An unreadable one is kept under another name.
    std::vector<TVoxel> LoadCustomParts() const;
    bool SaveCustomParts(const SceneObject& inRoot) const;

    // Model tables. What fails is logged.
    std::optional<CsvTable<TVoxel>> LoadModelCsvData(const std::string& inLoadName) const;
    /// False, with nothing changed, when there is no such table.
    bool LoadModelInto(const std::string& inLoadName, const PartVolumes& inParts) const;
    bool ExportPartsToCsv(const SceneObject& inRoot, const std::string& inFileName) const;
    static bool WriteModelTable(const std::vector<int>& inKeys, const std::string& inFileName);
    /// The file in the project's model folder; nothing for a name that is not a plain file name.
    static std::optional<std::string> ModelTablePath(const std::string& inFileName);
    /// Of the model of unit 1, in table order; none when it has none.
    static std::vector<TVoxel> DefaultHeroRows();
};
