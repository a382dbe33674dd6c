/*
 * Runs the action tool: lists the animation files, plays the chosen one on the target and applies
 * changes to the clip's events. SetInit must come first, as it wires the widgets and hands this
 * object to the child windows. Choosing an action loads and plays its clip, after which a routine
 * moves the slider and the time label each frame. Adding, deleting and copying change the events
 * of the controller's current clip and then have the event list rebuilt; OnSaveBtn passes that
 * clip on for saving.
 */
#include "tools/action/UIActionToolManager.h"

#include "actors/AHeroActor.h"
#include "actors/events/AnimEventController.h"
#include "data/LocalPlayer.h"
#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PopupList.h"
#include "engine/widgets/ProgressBar.h"
#include "tools/action/EventEdits.h"
#include "tools/action/UIActionToolAddEvent.h"
#include "tools/action/UIActionToolAnimList.h"
#include "tools/action/UIActionToolCameraDrag.h"
#include "tools/action/UIActionToolEventList.h"

REGISTER_COMPONENT(UIActionToolManager)

namespace {

constexpr float PausedClipSpeed = 0.001f;

}  // namespace

void UIActionToolManager::SetInit(AHeroActor* inAnimTarget) {
    target = inAnimTarget;
    animController = target->animController();
    pluseEventButton->onClick = [this] { OnPlusBtn(); };
    minusEventButton->onClick = [this] { OnMinusBtn(); };
    copyEventButton->onClick = [this] { OnCopyBtn(); };
    playButton->onClick = [this] { OnPlayBtn(); };
    pauseButton->onClick = [this] { OnPauseBtn(); };
    saveButton->onClick = [this] { OnSaveBtn(); };
    changeSpeedPopup->onChange = [this] { OnChangeSpeed(); };
    timeSlider->onDragFinished = [this] { OnChangeTimeSlider(); };

    // The listing gives bare file names, so only the extension is left to take off.
    const std::string folder = Resources::AssetsFolder() + "/Resources/" + ResourceManager::AnimClipFolder;
    for (std::string file : Files::List(folder)) {
        if (file.find(".meta") != file.npos) continue;
        // Takes out each occurrence, so walk.anim becomes walk.
        for (size_t at; (at = file.find(".anim")) != file.npos;) file.erase(at, std::string_view(".anim").size());
        animFileNames.push_back(std::move(file));
    }

    animListController->SetInit(this, animFileNames);
    eventListController->SetInit(this);
    addEvent->SetInit(this);
    cameraDrag->SetInit();
    UpdateInfo();
}

void UIActionToolManager::OnSelectAction(int inIndex) {
    // Choosing the playing clip again does not restart it. After a failed load the index is
    // NoSelection, so the same name can be tried again.
    if (inIndex == currentSelectAnimIndex) return;
    currentSelectAnimIndex = inIndex;
    // The old index belonged to the former clip's events.
    currentSelectEventIndex = NoSelection;
    SetActionEvent();
    UpdateInfo();
}

void UIActionToolManager::SetActionEvent() {
    // Ends the update loop of the former clip before another is started below.
    StopAllRoutines();
    const std::string& name = animFileNames.at(currentSelectAnimIndex);
    if (!LocalPlayer::ResourceManager().LoadAnimClip(name)) {
        currentSelectAnimIndex = NoSelection;
        return;
    }
    if (name.find(AnimEventController::IdleAnimName) != name.npos)
        animController->AddIdleAnim(name);
    else if (name.find(AnimEventController::RunAnimName) != name.npos)
        animController->AddRunAnim(name);
    else
        animController->AddAnim(name);
    animController->PlayAnimation(name, WrapMode::Loop, 1, false);

    playState = state::Play;
    // Taken after PlayAnimation, so that the state is that of the clip now playing.
    currentState = animController->curAnimState;
    StartRoutine(&UIActionToolManager::Cor_UpdateState);
    eventListController->SetEventList(animController->currentClip);
}

void UIActionToolManager::UpdateInfo() {
    const bool hasClip = currentSelectAnimIndex != NoSelection;
    for (const auto& button : {saveButton, pluseEventButton, minusEventButton}) button->Object().SetActive(hasClip);
    playButton->Object().SetActive(hasClip && playState == state::Pause);
    pauseButton->Object().SetActive(hasClip && playState == state::Play);
    if (hasClip) return;
    timeSlider->SetValue(0);
    timeLabel->SetText("0.00f");
}

Routine UIActionToolManager::Cor_UpdateState() {
    while (true) {
        // A held slider is left to the user, and a zero length would divide by zero. At 0.5 of 2
        // seconds the slider stands at 0.25.
        if (playState == state::Play && !timeSlider->IsHeld() && currentState->Length() > 0)
            timeSlider->SetValue(currentState->time / currentState->Length());
        ShowTime();
        // At the end of a pass the target returns to the origin, so distance covered in one pass
        // does not add to the next.
        if (currentState->time > currentState->Length()) {
            target->Object().SetPosition(Vec3{0});
            currentState->time = 0;
        }
        co_await NextFrame();
    }
}

void UIActionToolManager::ShowTime() {
    timeLabel->SetText(fmt::format("{:.2f}", currentState->time));
}

void UIActionToolManager::OnPlayBtn() {
    currentState->speed = 1;
    playState = state::Play;
    UpdateInfo();
    // Restarted rather than started, because the loop may still be running: dragging the time
    // slider pauses without stopping it.
    RestartRoutine(&UIActionToolManager::Cor_UpdateState);
}

void UIActionToolManager::OnPauseBtn() {
    StopAllRoutines();
    playState = state::Pause;
    UpdateInfo();
    // Slowed almost to a halt, not stopped: a second of play moves the clip by a thousandth.
    currentState->speed = PausedClipSpeed;
}

void UIActionToolManager::OnSaveBtn() {
    LocalPlayer::ResourceManager().SaveAnimEvent(animFileNames.at(currentSelectAnimIndex),
                                                 *animController->currentClip);
}

void UIActionToolManager::OnChangeSpeed() {
    const auto speed = Text::ToFloat(changeSpeedPopup->GetValue());
    // Text that is no number leaves the time scale as it was.
    if (!speed) return;
    changeSpeedPopup->SetValue(Text::FromFloat(*speed));
    Time::SetScale(*speed);
}

void UIActionToolManager::OnChangeTimeSlider() {
    if (currentSelectAnimIndex == NoSelection) return;
    playState = state::Pause;
    currentState->time = timeSlider->GetValue() * currentState->Length();
    ShowTime();
}

void UIActionToolManager::OnPlusBtn() {
    if (currentSelectAnimIndex != NoSelection) addEvent->ShowAddEvent();
}

void UIActionToolManager::OnAddEvent(GameDefine::AnimEventType inEventType) {
    AnimationClip* clip = animController->currentClip;
    // The new event goes to the end of the list whatever its time, which is written both here and
    // in the record.
    clip->events.push_back({currentState->time, AnimEventController::AnimEventName,
                            EventEdits::NewEvent(inEventType, currentState->time)});
    eventListController->SetEventList(clip);
}

void UIActionToolManager::OnMinusBtn() {
    if (currentSelectEventIndex == NoSelection) return;
    AnimationClip* clip = animController->currentClip;
    // exchange yields the index and clears the selection at once; kept, it would point at the next
    // event, or past the end after deleting the last.
    clip->events.erase(clip->events.begin() + std::exchange(currentSelectEventIndex, NoSelection));
    eventListController->SetEventList(clip);
}

void UIActionToolManager::OnCopyBtn() {
    if (currentSelectEventIndex == NoSelection) return;
    AnimationClip* clip = animController->currentClip;
    // The copy keeps the original's time. Appending an element of the same vector is allowed even
    // when it reallocates.
    clip->events.push_back(clip->events.at(std::exchange(currentSelectEventIndex, NoSelection)));
    eventListController->SetEventList(clip);
}
