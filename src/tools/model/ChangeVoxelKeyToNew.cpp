/*
 * Rewrites four default model tables with converted voxel keys once the user confirms. Cor_Convert
 * waits for the game's start before asking, since Convert looks the models up in the loaded
 * tables. Each model is handled alone: a missing one or a failed write is noted in the report and
 * the rest go on.
 */
#include "tools/model/ChangeVoxelKeyToNew.h"

#include "data/LocalPlayer.h"
#include "data/dialog/UIDialog.h"
#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "engine/widgets/Label.h"
#include "voxel/model/BuildManager.h"

REGISTER_COMPONENT(ChangeVoxelKeyToNew)

Routine ChangeVoxelKeyToNew::Cor_Convert() {
    co_await LocalPlayer::Instance().Cor_InitGame();

    UIDialog::Instance().ShowOkCancelMessage(
        "기본 모델 테이블 네 개를 옛 형식으로 읽어 덮어씁니다. 이미 새 형식인 테이블은 망가집니다. 변환할까요?",
        [self = Ref<Self>(this)] {
            // The component may be gone by the time the dialog is answered.
            if (self) self->ConvertAll();
        });
}

void ChangeVoxelKeyToNew::ConvertAll() {
    std::string report;
    for (const char* name : {"hero_1", "skeleton", "zombie_1", "Wolf_1"})
        report += fmt::format("{}: {}\n", name, Convert(name) ? "변환했습니다" : "변환하지 못했습니다");
    reportLabel->SetText(report);
}

bool ChangeVoxelKeyToNew::Convert(const std::string& inName) {
    const auto& models = LocalPlayer::TableManager().defaultModelData;
    const auto model = models.find(inName);
    if (model == models.end()) {
        Log::Missing("No unit has the model {}", inName);
        return false;
    }

    std::vector<TVoxel> rows;
    for (const TVoxel* row : model->second.GetAllTable()) {
        TVoxel& converted = rows.emplace_back();
        converted.id = row->id;
        // Conversion expects the old format, so a second run on converted keys spoils them.
        converted.voxelKey = ConvertKey(row->voxelKey);
    }
    return SaveTable(rows, inName);
}

bool ChangeVoxelKeyToNew::SaveTable(const std::vector<TVoxel>& voxelTableList, const std::string& inFileName) {
    std::string text = "#id,#voxelKey\n";
    text += "#int,#int\n";
    for (size_t i = 0; i < voxelTableList.size(); ++i)
        text += fmt::format("{},{}{}", i + 1, voxelTableList[i].voxelKey, i + 1 < voxelTableList.size() ? "\n" : "");

    const auto path = BuildManager::ModelTablePath(inFileName);
    if (!path || !Files::Write(*path, text)) {
        Log::Error("Could not write the model table '{}'", inFileName);
        return false;
    }
    Resources::Rescan();
    Log::Info("ExportData - {}", inFileName);
    return true;
}
