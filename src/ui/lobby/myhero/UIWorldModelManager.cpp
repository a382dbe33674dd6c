/*
 * Runs the appearance menu of the my-hero screen, where one list of units serves both as skins and
 * as motions. SetInit builds the list and the pose buttons once, and ShowModel opens the menu,
 * starting with skins. The current type decides what a tap on a slot changes and which equipped ID
 * is marked. A slot passes its tap on only when enough kills have unlocked its unit, and the
 * choice then goes to the hero on screen, the running game's data and the account. The part editor
 * takes over from OnCustomBtn until it reports back through OnCloseBuild.
 */
#include "ui/lobby/myhero/UIWorldModelManager.h"

#include <filesystem>

#include "actors/AHeroActor.h"
#include "actors/cast/AGoddessActor.h"
#include "data/LocalPlayer.h"
#include "data/dialog/UIDialog.h"
#include "data/widgets/LocalizeLabel.h"
#include "data/widgets/UICustomButton.h"
#include "engine/platform/Services.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "stages/GameSceneManager.h"
#include "ui/common/WidgetChores.h"
#include "ui/lobby/UIWorldManager.h"
#include "ui/lobby/myhero/UIWorldBuildManager.h"
#include "ui/lobby/myhero/UIWorldMyHeroManager.h"

namespace {

// Negative, so a positive pinch value moves the camera backwards along its forward axis: 50 gives
// a step of -0.5.
constexpr float PinchToCamera = -0.01f;
constexpr float CameraReach = 2;  // how far a pinch moves the camera either way
constexpr const char* ShareName = "screenshot";
constexpr const char* ShareText = "#Brickhold #브릭홀드";
constexpr int LockedUnitText = 961001;    // "몬스터 처치횟수를 채우시면 선택 가능합니다"
constexpr int ChooseSkinText = 961002;    // "스킨을 선택하세요"
constexpr int ChooseMotionText = 961003;  // "행동모션을 선택하세요"
constexpr int SavedPictureText = 965005;  // "사진을 저장했습니다"
constexpr int HideWeaponText = 953007;    // "무기 숨기기"
constexpr int ShowWeaponText = 953025;    // "무기 보이기"

// The running game's record of the hero. The account holds equipped IDs of its own, so whoever
// changes one here must set the other as well.
UnitData& Hero() {
    return *LocalPlayer::GamePlayInfo().unitData;
}

}  // namespace

REGISTER_COMPONENT(UIWorldModelSlot)
REGISTER_COMPONENT(UIWorldModelManager)
REGISTER_COMPONENT(UIWorldModelMotionSlot)
REGISTER_COMPONENT(UIWorldMotionManager)

void UIWorldModelMotionSlot::SetInit(UIWorldModelManager& inEventSender, const TUnitCollection& inCollectionTable) {
    eventSender = &inEventSender;
    collectionTable = &inCollectionTable;
    unitID = inCollectionTable.category;
    unitTable = LocalPlayer::TableManager().unitData[unitID];
    slotButton->onClick = [this] { OnClickBtn(); };
    SetInform();
}

void UIWorldModelMotionSlot::SetInform() {
    // A unit without a table row shows its number in place of a name.
    nameLabel->SetText(unitTable ? LocaleText(unitTable->unitName) : std::to_string(unitID));
}

void UIWorldModelSlot::SetInit(UIWorldModelManager& inEventSender, const TUnitCollection& inCollectionTable) {
    eventSender = &inEventSender;
    selectMark->Hide();
    collectionTable = &inCollectionTable;
    unitID = inCollectionTable.category;
    unitTable = LocalPlayer::TableManager().unitData[unitID];
    slotButon->onClick = [this] { OnSeletSlot(); };
    SetInform();
}

// Works out the lock from the account's kills. With 30 kills of 100 the slot stays locked and the
// bar is filled to 0.3; at 100 it unlocks and the counter disappears.
void UIWorldModelSlot::SetInform() {
    unitNameLabel->SetText(unitTable ? LocaleText(unitTable->unitName) : std::to_string(unitID));

    const auto& kills = LocalPlayer::Account().unitCollections;
    // Looked up with find, so that a unit without kills counts as 0 and gets no entry in the
    // account.
    const auto found = kills.find(unitID);
    const int count = found == kills.end() ? 0 : found->second;
    const int needed = collectionTable->maxCount;
    // A requirement of 0 means unlocked from the start, which also keeps zero out of the division
    // below.
    isAble = needed == 0 || count >= needed;
    countRoot->SetActive(!isAble);
    ableMark->SetActive(isAble);
    if (isAble) {
        // Cleared because this path returns early and would otherwise leave the fill of an earlier
        // call.
        countPerImg->fillAmount = 0;
        return;
    }
    curCountLabel->SetText(std::to_string(count));
    maxCountLable->SetText(std::to_string(needed));
    countPerImg->fillAmount = static_cast<float>(count) / static_cast<float>(needed);
}

void UIWorldModelSlot::OnSeletSlot() {
    if (!isAble) return UIDialog::Instance().ShowSlideMessage(LockedUnitText);
    eventSender->OnSelectSlot(unitID);
}

void UIWorldModelManager::SetInit(UIWorldMyHeroManager& inEventSender, AHeroActor& inTarget) {
    target = &inTarget;
    eventSender = &inEventSender;
    buildManager->SetInit(*this, inTarget);

    modelDrag->onDragEvent = [this](Vec2 inDelta) { OnModelDrag(inDelta); };
    modelDrag->onDoubleDragEvent = [this](float inValue) { OnDoubleDragEvent(inValue); };
    customButton->onClick = [this] { OnCustomBtn(); };
    modelButton->onClick = [this] { OnSelectSkin(); };
    motionButton->onClick = [this] { OnSelectMotion(); };
    snsButton->onClick = [this] { OnSNSBtn(); };
    hideWeaponButton->onClick = [this] { OnHideWeapon(); };

    slotPrefab->Hide();
    CreateModelList();
    skinRoot->SetLocalPosition(Vec3{0});
    skinSelectRoot->SetLocalPosition(Vec3{0});
    skinRoot->Hide();
    skinSelectRoot->Hide();
    MakePoseList();
}

// Hands the slots in use back to the pool first, so a repeated call rebuilds the list instead of
// doubling it. The layout comes last, when all slots are in place.
void UIWorldModelManager::CreateModelList() {
    DeactiveModelList();
    int place = 0;
    for (const TUnitCollection* row : LocalPlayer::TableManager().unitCollection.GetAllTable())
        slots.Take(*slotPrefab, grid->Object(), ++place, 4).SetInit(*this, *row);
    LayOutList(*grid, *scrollView);
}

void UIWorldModelManager::DeactiveModelList() {
    slots.ReturnAll();
}

// Clones one button for each clip name, labelled with its number from 1. Nothing removes earlier
// clones, so this belongs in SetInit and should run once.
void UIWorldModelManager::MakePoseList() {
    posePrefab->Hide();
    int place = 0;
    for (const std::string& pose : poseNames) {
        SceneObject& button = posePrefab->Clone(&poseGrid->Object());
        button.name = fmt::format("Pose{}", ++place);
        button.Show();
        button.GetInChildren<Label>()->SetText(std::to_string(place));
        // The clip name is captured by value, so each button keeps its own after the loop has
        // moved on.
        button.Get<Button>()->onClick = [this, pose] { OnPoseBtn(pose); };
    }
    poseGrid->Reposition();
}

void UIWorldModelManager::ShowModel() {
    cameraTr->SetLocalPosition(Vec3{0});
    // Hides the editor without DisableBuild, which would store the custom model as the chosen skin
    // and call back into ShowModel through OnCloseBuild, without end.
    buildManager->HideRoot();
    skinRoot->Show();
    skinSelectRoot->Show();

    type = Type::Skin;
    MoveMark(*typeMark, *modelButton);
    SelectMark(Hero().equipModelID);
    ShowWeaponButtonText();

    if (AGoddessActor* goddess = GameSceneManager::Instance().goddessActor)
        goddess->ShowHelpPage(GameDefine::HelpPage::SelectModel);
}

void UIWorldModelManager::DisableWindow() {
    skinRoot->Hide();
    cameraTr->SetLocalPosition(Vec3{0});
}

// Also clears the mark on the other slots. An ID that no slot carries leaves the list without a
// mark.
void UIWorldModelManager::SelectMark(int inUnitID) {
    for (UIWorldModelSlot* slot : slots.Active()) slot->SetSelectMark(slot->unitID == inUnitID);
}

void UIWorldModelManager::OnSelectSkin() {
    // A tap on the type already chosen does nothing, so its message is not repeated.
    if (type != Type::Motion) return;
    type = Type::Skin;
    MoveMark(*typeMark, *modelButton);
    UIDialog::Instance().ShowSlideMessage(ChooseSkinText);
    SelectMark(Hero().equipModelID);
}

void UIWorldModelManager::OnSelectMotion() {
    if (type != Type::Skin) return;
    type = Type::Motion;
    MoveMark(*typeMark, *motionButton);
    UIDialog::Instance().ShowSlideMessage(ChooseMotionText);
    SelectMark(Hero().equipMotionID);
}

// Choosing what is already equipped returns early, so the hero's parts or clips are not set again.
void UIWorldModelManager::OnSelectSlot(int inUnitID) {
    UnitData& hero = Hero();
    AccountData& account = LocalPlayer::Account();
    if (type == Type::Skin) {
        if (inUnitID == hero.equipModelID) return;
        target->ChangeParts(inUnitID);
        hero.equipModelID = account.equipModelID = inUnitID;
    } else {
        if (inUnitID == hero.equipMotionID) return;
        // Comes before the two calls below, since the run and idle they play are what a motion
        // lends the hero. Idle is played last, so the hero ends up standing.
        target->SetMotionAnim(inUnitID);
        target->PlayAnim("Run", WrapMode::Loop);
        target->PlayAnim("Idle", WrapMode::Loop);
        hero.equipMotionID = account.equipMotionID = inUnitID;
    }
    SelectMark(inUnitID);
}

void UIWorldModelManager::OnPoseBtn(const std::string& inPoseName) {
    target->PlayAnim(inPoseName, WrapMode::Once);
    // A pose ends where it started, in the idle
    target->SetAnimEndEvent([hero = target] {
        if (hero) hero->PlayAnim("Idle", WrapMode::Loop, 1, true);
    });
}

void UIWorldModelManager::OnHideWeapon() {
    // A hero without a weapon object has nothing to toggle; the button then keeps offering to
    // hide.
    if (SceneObject* weapon = target->weaponObject) weapon->SetActive(!weapon->IsActive());
    ShowWeaponButtonText();
}

void UIWorldModelManager::ShowWeaponButtonText() {
    // The button tells what a tap on it does next
    LocalizeLabel* text = hideWeaponButton->Object().GetInChildren<LocalizeLabel>(true);
    if (!text) return;
    const SceneObject* weapon = target->weaponObject;
    // The ID is stored along with the text, so that the label's localizeID matches what it shows.
    text->localizeID = weapon && !weapon->IsActive() ? ShowWeaponText : HideWeaponText;
    text->Object().Get<Label>()->SetText(LocalPlayer::LocaleManager().GetLocaleString(text->localizeID));
}

void UIWorldModelManager::OnModelDrag(Vec2 inDelta) {
    target->Object().Rotate({0, -inDelta.x, 0});
}

void UIWorldModelManager::OnDoubleDragEvent(float inValue) {
    if (IsBuildOpen()) return;  // the part editor's pinch zooms its own view
    const float step = inValue * PinchToCamera;
    const float z = cameraTr->LocalPosition().z;
    // The limit is tested before the step, so one step may pass it: from z = 1.9, an unrotated
    // camera moving by 0.5 stops at 2.4, and from there only steps back are taken.
    if ((step < 0 && z < -CameraReach) || (step > 0 && z > CameraReach)) return;
    cameraTr->SetLocalPosition(cameraTr->LocalPosition() + cameraTr->LocalRotation() * Axis::Forward * step);
}

void UIWorldModelManager::OnSNSBtn() {
    StartRoutine(&UIWorldModelManager::SaveScreenshot);
}

// The interface is hidden and the frame allowed to finish before the capture, which keeps the menu
// out of the picture. It returns before the message is shown, and an empty path brings no message.
Routine UIWorldModelManager::SaveScreenshot() {
    uiRoot->Hide();
    co_await EndOfFrame();
    const std::string path = Sharing::ShareScreenshot(ShareName, ShareText);
    uiRoot->Show();
    // The picture's own name, as the player finds it among the game's files, not the folder's whole path.
    if (!path.empty())
        UIDialog::Instance().ShowSlideMessage(LocaleText(SavedPictureText) + "\n" +
                                              std::filesystem::path(path).filename().string());
}

void UIWorldModelManager::OnCustomBtn() {
    skinSelectRoot->Hide();
    buildManager->ShowBuild();
    eventSender->ChangeCameraType(UIWorldManager::WorldType::CustomModel);
}

bool UIWorldModelManager::IsBuildOpen() const {
    return buildManager->IsOpen();
}

// Control returns here through OnCloseBuild, so the menu is shown again before this call ends.
void UIWorldModelManager::CloseBuild() {
    buildManager->DisableBuild();
}

void UIWorldModelManager::StepBackInBuild() {
    buildManager->StepBack();
}

// ShowModel brings back the lists that OnCustomBtn hid and starts with skins again, whichever type
// was chosen before the editor opened.
void UIWorldModelManager::OnCloseBuild() {
    eventSender->ChangeCameraType(UIWorldManager::WorldType::MyHero);
    ShowModel();
}
