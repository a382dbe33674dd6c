/*
 * Lets the player edit the hero's custom model one body part at a time, on a copy that has its own
 * camera. SetInit wires the controls and must run before ShowBuild, which puts the custom parts on
 * the hero and loads the head. A tap then becomes a ray, the ray an edit point on the copy, and
 * the point a voxel built, removed or painted. Apply carries the copy over to the hero and saves,
 * while Reset goes the other way, from the default hero's rows to the hero's part and on to the
 * copy. Closing hands control back to UIWorldModelManager.
 */
#include "ui/lobby/myhero/UIWorldBuildManager.h"

#include "actors/AHeroActor.h"
#include "actors/cast/AGoddessActor.h"
#include "data/LocalPlayer.h"
#include "data/dialog/UIDialog.h"
#include "data/services/EffectManager.h"
#include "data/services/SoundManager.h"
#include "data/widgets/UICustomButton.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CameraView.h"
#include "engine/widgets/ProgressBar.h"
#include "stages/GameSceneManager.h"
#include "ui/lobby/myhero/UIWorldModelManager.h"
#include "voxel/editor/UIBuildCameraEvent.h"
#include "voxel/editor/UIColorSelect.h"
#include "voxel/editor/UIQuickColor.h"
#include "voxel/model/BuildManager.h"
#include "voxel/volume/Volume.h"

namespace {

constexpr int WhiteColorID = 1;  // the palette's white, which every visit starts with
// Slider travel for one unit of pinch: a pinch value of 20 moves the slider by 0.1.
constexpr float PinchToSlider = 0.005f;
constexpr float PinchSettleTime = 0.1f;    // taps so soon after a pinch are its fingers lifting
constexpr int ResetQuestionText = 961000;  // "커스텀 수정을 초기상태로 되돌리겠습니까?"
constexpr int NotSavedText = 971000;       // "영웅의 모습을 저장하지 못했습니다."

struct EditFeedback {
    const char* effect;
    float effectScale;
    const char* sound;
    float volume;
};
constexpr EditFeedback BuildFeedback{"BoxCreate", 0.15f, "UI/BuildCreate_1", 0.35f};
constexpr EditFeedback RemoveFeedback{"BoxDelete", 0.2f, "UI/BuildRemove_1", 0.35f};
constexpr EditFeedback PaintFeedback{"BoxColor", 0.15f, "Get_1", 0.75f};

}  // namespace

REGISTER_COMPONENT(UIWorldBuildManager)

void UIWorldBuildManager::SetInit(UIWorldModelManager& inEventSender, AHeroActor& inHeroActor) {
    heroActor = &inHeroActor;
    eventSender = &inEventSender;

    colorSelect->SetInit(*this);
    cameraEvent->SetInit(*this);
    quickColor->SetInit(*this);

    backButton->onClick = [this] { DisableBuild(); };
    applyButton->onClick = [this] { OnApplyBtn(); };
    zoomSlider->onChange = [this] { OnChangeSlider(); };
    resetButton->onClick = [this] { OnResetBtn(); };
    dragButton->onDragEvent = [this](Vec2 inDelta) { OnModelDrag(inDelta); };
    dragButton->onDoubleDragEvent = [this](float inValue) { OnModelZoom(inValue); };

    buildCamera->orthographicSize = minZoomValue;
    buildRoot->SetLocalPosition(Vec3{0});
    buildRoot->Hide();
    renderTextureCamera->Hide();
    enableEvent = true;
}

void UIWorldBuildManager::ShowBuild() {
    buildRoot->Show();
    colorSelect->ShowCustom();

    currentBuildType = BuildType::Build;
    currentparts = GameDefine::EPartsType::Head;
    // Must come before LoadVolume, which copies whatever parts the hero has on at that moment.
    heroActor->ChangeParts(GameDefine::CustomPartsName);
    currentColor = WhitePaint;
    colorSelect->ChangeSelectColor(WhiteColorID);  // else the panel would still show the colour of the last visit
    LoadVolume(currentparts);
    OnChangeBuildType(BuildType::Build);

    renderTextureCamera->Show();
    buildCamera->orthographicSize = minZoomValue;
    zoomSlider->SetValue(1);
    OnChangeSlider();  // also when the slider stood at 1 already

    if (AGoddessActor* goddess = GameSceneManager::Instance().goddessActor)
        goddess->ShowHelpPage(GameDefine::HelpPage::CustomModel);
}

// The model ID has to be stored before OnCloseBuild, because that call leads to ShowModel, which
// reads it to mark the chosen skin.
void UIWorldBuildManager::DisableBuild() {
    // The account follows too, so that the next launch dresses the hero in the model that it was left in.
    LocalPlayer::GamePlayInfo().unitData->equipModelID = GameDefine::CustomModelID;
    LocalPlayer::Account().equipModelID = GameDefine::CustomModelID;
    buildRoot->Hide();
    renderTextureCamera->Hide();
    eventSender->OnCloseBuild();
}

void UIWorldBuildManager::StepBack() {
    if (colorSelect->IsColorsShown()) return colorSelect->OnDisableRootBtn();
    DisableBuild();
}

// The hero must have a volume for the current part, as the pointer is dereferenced here without a
// test.
Tesselo::Volume& UIWorldBuildManager::HeroPart() const {
    return *heroActor->parts[static_cast<size_t>(currentparts)];
}

// Replaces the edit copy with one of the given part, then poses and centres it. Callers set
// currentparts to the same part, since Apply and Reset write to the part it names.
void UIWorldBuildManager::LoadVolume(GameDefine::EPartsType inPartsType) {
    MakeEditCopy(buildVolume, *heroActor->parts[static_cast<size_t>(inPartsType)], buildTargetRoot);
    PoseEditCopy(*buildVolume, inPartsType, 0);
    CenterEditCopy(*buildVolume);
}

void UIWorldBuildManager::OnSelectColor(int inColorID) {
    currentColor = LocalPlayer::TableManager().colorDic.at(inColorID);
    colorSelect->ChangeSelectColor(inColorID);
    quickColor->AddColor(inColorID);
}

void UIWorldBuildManager::OnChangeParts(GameDefine::EPartsType inChangeParts) {
    // std::exchange stores the new part and returns the old one, so choosing the part already in
    // view keeps the present copy.
    if (std::exchange(currentparts, inChangeParts) != inChangeParts) LoadVolume(inChangeParts);
}

void UIWorldBuildManager::OnChangeBuildType(BuildType inBuildType) {
    currentBuildType = inBuildType;
    colorSelect->UpdateBuildMark(inBuildType);
}

void UIWorldBuildManager::OnClickScreen(Vec2 inClickPos) {
    // There is no copy until the first ShowBuild, and taps are ignored while a pinch settles.
    if (!enableEvent || !buildVolume) return;
    const Ray ray = buildCamera->ViewportRay(buildView->ScreenToViewport(inClickPos));
    const auto point = FindEditPoint(*buildVolume, ray, currentBuildType);
    if (!point) return;

    const EditFeedback& feedback = currentBuildType == BuildType::Build    ? BuildFeedback
                                   : currentBuildType == BuildType::Remove ? RemoveFeedback
                                                                           : PaintFeedback;
    // Reached only when the tap hit an edit point, so a tap beside the model leaves an open
    // palette as it is.
    colorSelect->OnDisableRootBtn();
    EffectManager::Instance().CreateEffectOnWorldPos(feedback.effect, *point, feedback.effectScale);
    // The effect above shows for every hit, but the sound waits for EditVoxel to report success.
    if (EditVoxel(*buildVolume, *point, currentBuildType, currentColor))
        SoundManager::Instance().PlaySound(feedback.sound, feedback.volume);
}

void UIWorldBuildManager::OnApplyBtn() {
    // Here the copy is the source and the hero's part the target; ResetCustomParts passes them the
    // other way round.
    ShareVoxels(*buildVolume, HeroPart());
    // The file takes the edits of every part, so the hero shows them all, those of parts no longer in view too.
    for (const Ref<Tesselo::Volume>& part : heroActor->parts)
        if (part && part != &HeroPart()) part->UpdateAllChunks();
    SaveCustomParts();
}

void UIWorldBuildManager::OnResetBtn() {
    // The answer arrives later, so the callback holds a Ref and tests it instead of relying on
    // this component still being there.
    UIDialog::Instance().ShowOkCancelMessage(ResetQuestionText, [self = Ref<Self>(this)] {
        if (self) self->ResetCustomParts();
    });
}

// Only the part in view goes back to the default; the others keep their edits. Without default
// rows nothing is changed or saved.
void UIWorldBuildManager::ResetCustomParts() {
    const std::vector<TVoxel> heroRows = BuildManager::DefaultHeroRows();
    if (heroRows.empty()) return Log::Missing("The default hero has no model");

    const auto rows = BuildManager::SortByPart(heroRows);
    LocalPlayer::BuildManager().MakeParts(rows[static_cast<size_t>(currentparts)], HeroPart());
    // The hero's part is rebuilt first, and the copy then takes its voxels, so that both show the
    // default again.
    ShareVoxels(HeroPart(), *buildVolume);
    SaveCustomParts();
}

void UIWorldBuildManager::SaveCustomParts() const {
    // The player hears of it, or would play on believing his model kept.
    if (!LocalPlayer::BuildManager().SaveCustomParts(heroActor->Object()))
        UIDialog::Instance().ShowSlideMessage(NotSavedText);
}

void UIWorldBuildManager::OnChangeSlider() {
    const float value = zoomSlider->GetValue();
    buildCamera->orthographicSize = maxZoomValue + value * (minZoomValue - maxZoomValue);
    const float moveValue = maxMoveCameraValue - minMoveCameraValue;
    buildCamera->Object().SetLocalPosition({value * moveValue + minMoveCameraValue, moveValueY, moveValueZ});
}

void UIWorldBuildManager::OnModelDrag(Vec2 inDelta) {
    heroActor->Object().Rotate({0, -inDelta.x, 0});
}

void UIWorldBuildManager::OnModelZoom(float inValue) {
    // A finger that holds the lock and one that draws are no pinch.
    if (cameraEvent->IsLocked()) return;
    const float size = buildCamera->orthographicSize;
    // A positive value raises the slider and so widens the view. Only a size already beyond the
    // limit in the pinch's direction stops here.
    if ((inValue > 0 && size > minZoomValue) || (inValue < 0 && size < maxZoomValue)) return;

    enableEvent = false;
    zoomSlider->SetValue(zoomSlider->GetValue() + inValue * PinchToSlider);
    OnChangeSlider();
    // Every pinch step restarts the wait, so taps count again only once PinchSettleTime has passed
    // since the last step.
    RestartRoutine(&UIWorldBuildManager::Cor_CheckEnable);
}

Routine UIWorldBuildManager::Cor_CheckEnable() {
    co_await Seconds(PinchSettleTime);
    enableEvent = true;
}
