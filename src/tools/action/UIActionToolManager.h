/*
 * Declares the main window, which holds state that the child windows use: the clip names and the
 * index of the selected event. Clips and events are chosen by index, and NoSelection stands for
 * the lack of either choice.
 */
#pragma once

#include "data/GameDefine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentKind.h"

class AHeroActor;
class AnimEventController;
class Button;
class Label;
class PopupList;
class Slider;
class UIActionToolAddEvent;
class UIActionToolAnimList;
class UIActionToolCameraDrag;
class UIActionToolEventList;

/// The action tool's main window: plays the chosen clip, adds, deletes and copies its events, and saves them.
class UIActionToolManager final : public Component {
public:
    void SetInit(AHeroActor* inAnimTarget);
    void OnSelectAction(int inIndex);
    void OnAddEvent(GameDefine::AnimEventType inEventType);
    const std::vector<std::string>& AnimFileNames() const { return animFileNames; }

    static constexpr int NoSelection = -1;
    // Public because the event list writes it when a row is pressed and reads it after a rebuild;
    // deleting or copying clears it.
    int currentSelectEventIndex = NoSelection;

private:
    enum class state { Play, Pause };

    void SetActionEvent();
    void UpdateInfo();
    Routine Cor_UpdateState();
    void ShowTime();
    void OnPlayBtn();
    void OnPauseBtn();
    void OnSaveBtn();
    void OnChangeSpeed();
    void OnChangeTimeSlider();
    void OnPlusBtn();
    void OnMinusBtn();
    void OnCopyBtn();

    Ref<UIActionToolAnimList> animListController;
    Ref<UIActionToolEventList> eventListController;
    Ref<UIActionToolAddEvent> addEvent;
    Ref<UIActionToolCameraDrag> cameraDrag;
    Ref<Slider> timeSlider;
    Ref<Label> timeLabel;
    Ref<Button> pluseEventButton;
    Ref<Button> minusEventButton;
    Ref<Button> copyEventButton;
    Ref<Button> playButton;
    Ref<Button> pauseButton;
    Ref<Button> saveButton;
    Ref<PopupList> changeSpeedPopup;

    Ref<AHeroActor> target;
    Ref<AnimEventController> animController;
    // Names without their extension, appended by SetInit; their order gives the clip index.
    std::vector<std::string> animFileNames;
    // Index into animFileNames; it falls back to NoSelection when a clip fails to load.
    int currentSelectAnimIndex = NoSelection;
    // Null until a clip has been played, so the play and pause handlers rely on a choice having
    // been made.
    ClipState* currentState = nullptr;
    state playState = state::Pause;

    COMPONENT(UIActionToolManager, Component, animListController, eventListController, addEvent, cameraDrag, timeSlider,
              timeLabel, pluseEventButton, minusEventButton, copyEventButton, playButton, pauseButton, saveButton,
              changeSpeedPopup)
};
