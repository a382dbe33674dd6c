/*
 * Turns voxel keys into coloured voxels on body part volumes, and back. Rows come from a model
 * table or from the custom model file; sorted by part, they go to MakeParts, which fills and
 * meshes one volume. Saving runs the other way: the keys of the active voxels are collected from
 * the object tree and written as a key list or as a table. Volumes are matched to parts by object
 * name alone. The class holds no state of its own between calls.
 */
#include "voxel/model/BuildManager.h"

#include <algorithm>
#include <cctype>

#include "data/LocalPlayer.h"
#include "data/StaticFunction.h"
#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "engine/platform/Application.h"
#include "voxel/model/KeyListFormat.h"
#include "voxel/volume/Volume.h"

namespace {

constexpr int DefaultHeroUnitID = 1;
const std::string ModelFolder = "Table/Model/";

std::string CustomPartsPath() {
    return Application::DataFolder() + "/" + GameDefine::CustomPartsName + ".txt";
}

// MAX is the count and not a part; as an index it would lie one past the end of the PartCount
// arrays.
std::optional<GameDefine::EPartsType> PartOf(const Tesselo::Volume& inVolume) {
    const auto part = ParseEnum<GameDefine::EPartsType>(inVolume.Object().name);
    return part == GameDefine::EPartsType::MAX ? std::nullopt : part;
}

bool HasKnownPart(const TVoxel& inRow) {
    // A negative value becomes a huge one in the cast, so this one comparison rejects both ends of
    // the range.
    if (static_cast<size_t>(inRow.partsType) < BuildManager::PartCount) return true;
    Log::Warning("The voxel key {} names no body part", inRow.voxelKey);
    return false;
}

std::vector<TVoxel> RowsOf(const CsvTable<TVoxel>& inTable) {
    std::vector<TVoxel> rows;
    for (const TVoxel* row : inTable.GetAllTable()) rows.push_back(*row);
    return rows;
}

/// Of the active voxels of the shown part volumes, in tree order.
std::vector<int> CollectKeys(const SceneObject& inRoot) {
    std::vector<int> keys;
    for (const Tesselo::Volume* volume : inRoot.GetAllInChildren<Tesselo::Volume>()) {
        const auto part = PartOf(*volume);
        if (!part) continue;
        const Tesselo::VoxelArray& voxels = *volume->GetCurrentFrame().Voxels;
        // The index in the array serves as the voxel's position within its part, the same number
        // that MakeParts later reads as posIndex.
        for (size_t i = 0; i < voxels.size(); ++i)
            if (voxels[i].Active()) keys.push_back(VoxelData{voxels[i].Color, static_cast<int>(i), *part}.ToVoxelKey());
    }
    return keys;
}

}  // namespace

void BuildManager::MakeParts(std::span<const TVoxel> inVoxelList, Tesselo::Volume& inVolume) const {
    Tesselo::Frame& frame = inVolume.GetCurrentFrame();
    // Starts from default voxels, so whatever no row names ends up empty and nothing of the former
    // model remains. When two rows name the same index, the later one wins.
    auto voxels = std::make_shared<Tesselo::VoxelArray>(frame.Size().Count());
    for (const TVoxel& row : inVoxelList) {
        // An index outside this volume's frame costs only its own row; the rest of the part is
        // still built.
        if (row.posIndex < 0 || row.posIndex >= std::ssize(*voxels))
            Log::Warning("{}", row.posIndex);
        else
            (*voxels)[row.posIndex] = {Tesselo::VoxelState::Active, 0, row.color};
    }
    frame.Voxels = std::move(voxels);
    inVolume.UpdateAllChunks();
}

BuildManager::PartVolumes BuildManager::FindParts(const SceneObject& inRoot) {
    PartVolumes parts;
    // A part without a volume stays null, which callers have to check. Of two volumes with the
    // same part name, the later in the tree is kept.
    for (Tesselo::Volume* volume : inRoot.GetAllInChildren<Tesselo::Volume>())
        if (const auto part = PartOf(*volume)) parts[static_cast<size_t>(*part)] = volume;
    return parts;
}

BuildManager::PartRows BuildManager::SortByPart(std::span<const TVoxel> inRows) {
    PartRows parts;
    for (const TVoxel& row : inRows)
        if (HasKnownPart(row)) parts[static_cast<size_t>(row.partsType)].push_back(row);
    return parts;
}

BuildManager::PartRows BuildManager::SortByPart(const CsvTable<TVoxel>& inTable) {
    return SortByPart(RowsOf(inTable));
}

std::vector<TVoxel> BuildManager::DefaultHeroRows() {
    const auto& tables = LocalPlayer::TableManager();
    const TUnit* hero = tables.unitData[DefaultHeroUnitID];
    // An unknown unit and an unknown model path both lead to end(), and so to an empty list.
    const auto model = hero ? tables.defaultModelData.find(hero->modelPath) : tables.defaultModelData.end();
    return model != tables.defaultModelData.end() ? RowsOf(model->second) : std::vector<TVoxel>{};
}

std::vector<TVoxel> BuildManager::LoadCustomParts() const {
    const std::string path = CustomPartsPath();
    if (!Files::Exists(path)) return DefaultHeroRows();

    const auto bytes = Files::Read(path);
    const auto keys = bytes ? KeyListFormat::Read(*bytes) : std::nullopt;
    if (!keys) {
        // The next SaveCustomParts writes to this same path, so the unreadable file is moved out
        // of its way first. If it could not be moved, the message names the old path.
        Log::Warning("The custom model cannot be read; it is kept as {}", Files::SetAside(path).value_or(path));
        return DefaultHeroRows();
    }

    std::vector<TVoxel> rows;
    for (const int key : *keys) {
        TVoxel row;
        row.voxelKey = key;
        // The file holds keys alone. AfterParse has to run before HasKnownPart, which reads
        // partsType.
        row.AfterParse();
        if (HasKnownPart(row)) rows.push_back(row);
    }
    return rows;
}

bool BuildManager::SaveCustomParts(const SceneObject& inRoot) const {
    const bool isSaved = Files::Write(CustomPartsPath(), KeyListFormat::Write(CollectKeys(inRoot)));
    if (!isSaved) Log::Error("Could not write {}", CustomPartsPath());
    return isSaved;
}

std::optional<CsvTable<TVoxel>> BuildManager::LoadModelCsvData(const std::string& inLoadName) const {
    try {
        CsvTable<TVoxel> table(ModelFolder + inLoadName);
        table.AfterParse();
        return table;
    } catch (const DataError& failure) {
        Log::Warning("{}", failure.what());
        return std::nullopt;
    }
}

bool BuildManager::LoadModelInto(const std::string& inLoadName, const PartVolumes& inParts) const {
    const auto table = LoadModelCsvData(inLoadName);
    if (!table) return false;

    // The table is complete before the first volume is touched, so a failed load cannot leave a
    // body half changed.
    const PartRows rows = SortByPart(*table);
    for (size_t part = 0; part < PartCount; ++part) {
        // A part with no rows is made all the same: the empty list clears what the volume showed
        // before.
        if (inParts[part])
            MakeParts(rows[part], *inParts[part]);
        else
            Log::Missing("The body has no {}", EnumName(static_cast<GameDefine::EPartsType>(part)));
    }
    return true;
}

bool BuildManager::ExportPartsToCsv(const SceneObject& inRoot, const std::string& inFileName) const {
    // CollectKeys silently passes over volumes with other names. Checking them first makes the
    // export fail as a whole instead of writing a table that lacks their voxels.
    for (const Tesselo::Volume* volume : inRoot.GetAllInChildren<Tesselo::Volume>()) {
        if (PartOf(*volume)) continue;
        Log::Error("{} is not named after a body part", volume->Object().Path());
        return false;
    }
    return WriteModelTable(CollectKeys(inRoot), inFileName);
}

bool BuildManager::WriteModelTable(const std::vector<int>& inKeys, const std::string& inFileName) {
    const auto path = ModelTablePath(inFileName);
    if (!path || !Files::Write(*path, StaticFunction::MakeModelTableText(inKeys))) {
        Log::Error("Could not write the model table '{}'", inFileName);
        return false;
    }
    // Reached only after a successful write, since the files that Resources knows of may have
    // changed just then.
    Resources::Rescan();
    return true;
}

std::optional<std::string> BuildManager::ModelTablePath(const std::string& inFileName) {
    // The parameter is an unsigned char because std::isalnum is undefined for negative values,
    // which a plain char may hold. As dots and slashes are refused, "Hero_1" passes while
    // "../Hero" and "a/b" give no path.
    const auto isPlain = [](unsigned char inByte) { return std::isalnum(inByte) || inByte == '_' || inByte == '-'; };
    if (inFileName.empty() || !std::ranges::all_of(inFileName, isPlain)) return std::nullopt;
    // Resource names ignore case, so "Hero_1" must replace hero_1.csv and not lie beside it.
    return Resources::Locate(ModelFolder + inFileName, ".csv")
        .value_or(Resources::AssetsFolder() + "/Resources/" + ModelFolder + inFileName + ".csv");
}
