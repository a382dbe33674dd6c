/*
 * Drives the model tool: a model table is loaded into the body's parts, and the current part gets
 * an edit copy that clicks then change. The copy normally shares its voxels with the part, so
 * edits reach the body directly; after a reset it has its own until they are applied. Saving
 * exports the parts and not the copy. The name of the last table loaded or saved is kept in the
 * preferences for the next start.
 */
#include "tools/model/UIBuildSceneManager.h"

#include "data/LocalPlayer.h"
#include "data/StaticFunction.h"
#include "data/dialog/UIDialog.h"
#include "engine/core/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "tools/model/UIBuildLoadSaveWindow.h"
#include "voxel/editor/UIBuildCameraEvent.h"
#include "voxel/editor/UIColorSelect.h"
#include "voxel/volume/Volume.h"

namespace {

constexpr const char* BuildModelKey = "BuildModel";
constexpr const char* FirstBuildModel = "Hero_1";
// A key into defaultModelData for OnResetBtn, whereas FirstBuildModel is the table loaded when no
// name is remembered.
constexpr const char* ResetModel = "hero_1";
constexpr const char* BadNameMessage = "이름에는 영문, 숫자, _, - 만 쓸 수 있습니다";
// Indexed by EPartsType, so the entries must follow the order of that enum. LoadVolume hands the
// entry to PoseEditCopy.
constexpr float CopyHeightByPart[] = {0, 0, 1, 1, 0.5f, 0.5f};

}  // namespace

REGISTER_COMPONENT(UIBuildSceneManager)

Routine UIBuildSceneManager::Cor_Start() {
    // The handlers below use the table and build managers, so nothing is wired before the game is
    // initialised.
    co_await LocalPlayer::Instance().Cor_InitGame();

    if (!Preferences::HasKey(BuildModelKey)) Preferences::SetString(BuildModelKey, FirstBuildModel);
    saveFileName = Preferences::GetString(BuildModelKey);

    colorSelect->SetInit(*this);
    cameraEvent->SetInit(*this);
    loadSaveWindow->SetInit(*this);
    saveButton->onClick = [this] { loadSaveWindow->ShowSaveWindow(); };
    loadButton->onClick = [this] { loadSaveWindow->ShowLoadWindow(); };
    applyButton->onClick = [this] { OnApplyBtn(); };
    resetButton->onClick = [this] { OnResetBtn(); };
    fullButton->onClick = [this] { OnFullBtn(); };
    InitParts();
}

void UIBuildSceneManager::InitParts() {
    parts = BuildManager::FindParts(*partsRoot);
    OnLoadConfirm(std::string(saveFileName));
    // OnLoadConfirm returns before LoadVolume when it fails, which at startup leaves buildVolume
    // null, and the edit handlers dereference it.
    if (!buildVolume) LoadVolume(currentparts);  // the remembered table is gone: start from an empty body
}

void UIBuildSceneManager::OnLoadConfirm(const std::string& inLoadName) {
    if (!BuildManager::ModelTablePath(inLoadName)) return UIDialog::Instance().ShowSlideMessage(BadNameMessage);
    if (!LocalPlayer::BuildManager().LoadModelInto(inLoadName, parts))
        return UIDialog::Instance().ShowSlideMessage(inLoadName + " 파일이 없습니다");

    // The parts have new contents now, so the edit copy is made again from the current one.
    LoadVolume(currentparts);
    saveFileName = inLoadName;
    Preferences::SetString(BuildModelKey, saveFileName);
}

void UIBuildSceneManager::OnSaveConfirm(const std::string& inSaveName) {
    const auto path = BuildManager::ModelTablePath(inSaveName);
    if (!path) return UIDialog::Instance().ShowSlideMessage(BadNameMessage);

    // ReConfirmSave takes no name and reads this field, so it is set before the question is shown.
    // The preference is written only once the export has succeeded.
    saveFileName = inSaveName;
    if (!Files::Exists(*path)) return ReConfirmSave();
    UIDialog::Instance().ShowOkCancelMessage("해당 폴더에" + inSaveName + " 파일이 존재합니다. 덮어씌울까요?",
                                             [self = Ref<Self>(this)] {
                                                 // The answer can come after this component is gone,
                                                 // so the callback holds a Ref and tests it.
                                                 if (self) self->ReConfirmSave();
                                             });
}

void UIBuildSceneManager::ReConfirmSave() {
    // Exports what lies below partsRoot, so a reset that has not been applied yet is not in the
    // table.
    if (!LocalPlayer::BuildManager().ExportPartsToCsv(*partsRoot, saveFileName))
        return UIDialog::Instance().ShowSlideMessage(saveFileName + " 파일을 만들지 못했습니다");
    Preferences::SetString(BuildModelKey, saveFileName);
    UIDialog::Instance().ShowSlideMessage(saveFileName + " 파일을 만들었습니다");
}

void UIBuildSceneManager::OnSelectColor(int inColorID) {
    currentColor = LocalPlayer::TableManager().colorDic.at(inColorID);
    colorSelect->ChangeSelectColor(inColorID);
}

void UIBuildSceneManager::OnChangeParts(GameDefine::EPartsType inChangeParts) {
    // std::exchange stores the new part and returns the old one. Choosing the current part again
    // reloads nothing and so keeps an unapplied reset; another part replaces the copy.
    if (std::exchange(currentparts, inChangeParts) != inChangeParts) LoadVolume(inChangeParts);
}

void UIBuildSceneManager::OnChangeBuildType(BuildType inBuildType) {
    currentBuildType = inBuildType;
    colorSelect->UpdateBuildMark(inBuildType);
}

void UIBuildSceneManager::LoadVolume(GameDefine::EPartsType inPartsType) {
    const auto index = static_cast<size_t>(inPartsType);
    MakeEditCopy(buildVolume, *parts[index], buildTargetRoot);
    PoseEditCopy(*buildVolume, inPartsType, CopyHeightByPart[index]);
}

void UIBuildSceneManager::Edit(Vec2 inClickPos, BuildType inType) {
    // A click that finds no edit point changes nothing.
    if (const auto point = FindEditPoint(*buildVolume, BuildCamera->ScreenRay(inClickPos), inType))
        EditVoxel(*buildVolume, *point, inType, currentColor);
}

void UIBuildSceneManager::OnApplyBtn() {
    // Gives the copy's voxels to the part. This matters after a reset, as the two share them
    // otherwise.
    ShareVoxels(*buildVolume, CurrentPart());
}

void UIBuildSceneManager::OnResetBtn() {
    // The default model's rows are grouped by part, and only the current part's group is built,
    // into the copy. The body keeps its look until OnApplyBtn.
    const auto rows = BuildManager::SortByPart(LocalPlayer::TableManager().defaultModelData.at(ResetModel));
    LocalPlayer::BuildManager().MakeParts(rows[static_cast<size_t>(currentparts)], *buildVolume);
}

void UIBuildSceneManager::OnFullBtn() {
    // Fills the part itself and not the copy: each voxel of its current frame becomes active in
    // the selected colour, including those that were empty.
    const auto& voxels = CurrentPart().GetCurrentFrame().Voxels;
    for (Tesselo::Voxel& voxel : *voxels) {
        voxel.State = Tesselo::VoxelState::Active;
        voxel.Color = currentColor;
    }
    // Shown at once; after a reset the copy holds voxels of its own, which the fill leaves alone.
    CurrentPart().UpdateAllChunks();
    // Equal pointers mean that the copy still shares the voxels just filled, so its chunks have to
    // be rebuilt too.
    if (buildVolume->GetCurrentFrame().Voxels == voxels) buildVolume->UpdateAllChunks();
}
