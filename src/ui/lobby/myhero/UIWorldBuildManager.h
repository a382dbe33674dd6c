#pragma once

#include "voxel/editor/ModelBuildBase.h"

class AHeroActor;
class Button;
class Camera;
class CameraView;
class Slider;
class UIBuildCameraEvent;
class UIColorSelect;
class UICustomButton;
class UIQuickColor;
class UIWorldModelManager;

/// The lobby's editor for the hero's custom model. It edits a magnified copy of one part, which shares its voxels with
/// the hero's; the hero's meshes and the file follow only on Apply and Reset.
class UIWorldBuildManager final : public ModelBuildBase {
public:
    void SetInit(UIWorldModelManager& inEventSender, AHeroActor& inHeroActor);
    void ShowBuild();
    /// Closes the editor and keeps the custom model as the chosen skin. Edits are neither saved nor undone.
    void DisableBuild();
    /// The back key: one step out, the palette first when it is in view, else the editor as Back closes it.
    void StepBack();
    bool IsOpen() const { return buildRoot->IsActive(); }
    void HideRoot() { buildRoot->Hide(); }

    void OnSelectColor(int inColorID) override;
    void OnChangeParts(GameDefine::EPartsType inChangeParts) override;
    void OnChangeBuildType(BuildType inBuildType) override;
    void OnClickScreen(Vec2 inClickPos) override;

private:
    Tesselo::Volume& HeroPart() const;
    void LoadVolume(GameDefine::EPartsType inPartsType);
    void OnApplyBtn();
    void OnResetBtn();
    void ResetCustomParts();
    void SaveCustomParts() const;
    void OnChangeSlider();
    void OnModelDrag(Vec2 inDelta);
    void OnModelZoom(float inValue);
    Routine Cor_CheckEnable();

    Ref<UIColorSelect> colorSelect;
    Ref<UIQuickColor> quickColor;
    Ref<UIBuildCameraEvent> cameraEvent;
    Ref<SceneObject> buildRoot;
    Ref<Camera> buildCamera;
    Ref<CameraView> buildView;  // shows that camera's picture
    Ref<SceneObject> renderTextureCamera;
    Ref<SceneObject> buildTargetRoot;
    Ref<Slider> zoomSlider;
    Ref<Button> applyButton, backButton, resetButton;
    Ref<UICustomButton> dragButton;

    // The camera's size and place with the slider at 0 (closest) and at 1 (widest)
    float maxZoomValue = 0.4f;
    float minZoomValue = 0.9f;
    float minMoveCameraValue = 0;
    float maxMoveCameraValue = 0;
    float moveValueY = 0.2f;
    float moveValueZ = -7;

    Ref<UIWorldModelManager> eventSender;
    Ref<AHeroActor> heroActor;
    Ref<Tesselo::Volume> buildVolume;
    BuildType currentBuildType = BuildType::Build;
    GameDefine::EPartsType currentparts = GameDefine::EPartsType::Head;
    Color32 currentColor = WhitePaint;
    bool enableEvent = true;  // false during a pinch and just after it

    COMPONENT(UIWorldBuildManager, ModelBuildBase, colorSelect, quickColor, cameraEvent, buildRoot, buildCamera,
              buildView, renderTextureCamera, buildTargetRoot, zoomSlider, applyButton, backButton, resetButton,
              dragButton, maxZoomValue, minZoomValue, minMoveCameraValue, maxMoveCameraValue, moveValueY, moveValueZ)
};
