/*
 * Starts the game's services only to fill the parts below the root from a model table, then
 * destroys both service objects; if the load fails, they stay.
 */
#include "tools/model/ModelLoadAtEditScene.h"

#include "data/LocalPlayer.h"
#include "data/dialog/UIDialog.h"
#include "voxel/model/BuildManager.h"

REGISTER_COMPONENT(ModelLoadAtEditScene)

Routine ModelLoadAtEditScene::Cor_LoadModel() {
    co_await LocalPlayer::Instance().Cor_InitGame();
    if (!LocalPlayer::BuildManager().LoadModelInto(modelName, BuildManager::FindParts(*root))) co_return;

    LocalPlayer::Instance().Object().Destroy();
    UIDialog::Instance().Object().Destroy();
}
