#include "tools/model/ChangeVoxelKeyToNew.h"

#include "data/LocalPlayer.h"
#include "data/dialog/UIDialog.h"
#include "engine/widgets/Label.h"
#include "voxel/model/BuildManager.h"

REGISTER_COMPONENT(ChangeVoxelKeyToNew)

Routine ChangeVoxelKeyToNew::Cor_Convert() {
    co_await LocalPlayer::Instance().Cor_InitGame();

    UIDialog::Instance().ShowOkCancelMessage(
        "기본 모델 테이블 네 개를 옛 형식으로 읽어 덮어씁니다. 이미 새 형식인 테이블은 망가집니다. 변환할까요?",
        [self = Ref<Self>(this)] {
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

    std::vector<int> keys;
    for (const TVoxel* row : model->second.GetAllTable()) keys.push_back(ConvertKey(row->voxelKey));
    return SaveTable(keys, inName);
}

bool ChangeVoxelKeyToNew::SaveTable(const std::vector<int>& inKeys, const std::string& inFileName) {
    if (!BuildManager::WriteModelTable(inKeys, inFileName)) return false;
    Log::Info("ExportData - {}", inFileName);
    return true;
}
