#pragma once

#include <string>

#include "voxel/editor/ModelBuildBase.h"
#include "voxel/model/BuildManager.h"

class Button;
class Camera;
class UIBuildCameraEvent;
class UIBuildLoadSaveWindow;
class UIColorSelect;

/// The model tool: builds a unit's body part by part, and saves it as a model table of the project. The part in hand is
/// edited on a copy that shares its voxels, except between a reset and the next apply.
class UIBuildSceneManager final : public ModelBuildBase {
public:
    void OnFirstFrame() override { StartRoutine(&UIBuildSceneManager::Cor_Start); }

    /// A name without a table changes nothing.
    void OnLoadConfirm(const std::string& inLoadName);
    /// Asks before it replaces a table.
    void OnSaveConfirm(const std::string& inSaveName);
    const std::string& SaveFileName() const { return saveFileName; }

    void OnSelectColor(int inColorID) override;
    void OnChangeParts(GameDefine::EPartsType inChangeParts) override;
    void OnChangeBuildType(BuildType inBuildType) override;
    void OnClickRightScreen(Vec2 inClickPos) override { Edit(inClickPos, BuildType::Remove); }
    void OnClickScreen(Vec2 inClickPos) override { Edit(inClickPos, currentBuildType); }

private:
    Routine Cor_Start();
    void InitParts();
    Tesselo::Volume& CurrentPart() const { return *parts[static_cast<size_t>(currentparts)]; }
    void LoadVolume(GameDefine::EPartsType inPartsType);
    void Edit(Vec2 inClickPos, BuildType inType);
    void OnApplyBtn();
    void OnResetBtn();
    void OnFullBtn();
    void ReConfirmSave();

    Ref<UIColorSelect> colorSelect;
    Ref<UIBuildCameraEvent> cameraEvent;
    Ref<UIBuildLoadSaveWindow> loadSaveWindow;
    Ref<SceneObject> partsRoot;
    Ref<SceneObject> buildTargetRoot;  // holds the copy
    Ref<Camera> BuildCamera;
    Ref<Button> saveButton, loadButton, applyButton, resetButton, fullButton;

    BuildManager::PartVolumes parts;
    Ref<Tesselo::Volume> buildVolume;
    BuildType currentBuildType = BuildType::Build;
    GameDefine::EPartsType currentparts = GameDefine::EPartsType::Head;
    Color32 currentColor = WhitePaint;
    std::string saveFileName;

    COMPONENT(UIBuildSceneManager, ModelBuildBase, colorSelect, cameraEvent, loadSaveWindow, partsRoot, buildTargetRoot,
              BuildCamera, saveButton, loadButton, applyButton, resetButton, fullButton)
};
