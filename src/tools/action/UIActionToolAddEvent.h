/*
 * Keeps one selected event kind for the window that adds events. The four kind buttons only change
 * that selection, and nothing is added until the create button passes it on. Cancelling just hides
 * the window.
 */
#pragma once

#include "data/GameDefine.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentKind.h"

class Button;
class UIActionToolManager;

/// Asks which kind of event to add.
class UIActionToolAddEvent final : public Component {
public:
    void SetInit(UIActionToolManager* inEventSender);
    // Selects attack again on each opening, so an earlier choice does not carry over.
    void ShowAddEvent();

private:
    void OnAttackBtn() { SetSelectMark(GameDefine::AnimEventType::Attack); }
    void OnEffectBtn() { SetSelectMark(GameDefine::AnimEventType::Effect); }
    void OnTriggerBtn() { SetSelectMark(GameDefine::AnimEventType::Trigger); }
    void OnSoundBtn() { SetSelectMark(GameDefine::AnimEventType::Sound); }
    void OnCreateBtn();
    void OnCancelBtn();
    /// Chooses the kind and moves the mark onto its button.
    void SetSelectMark(GameDefine::AnimEventType inType);
    Button& ButtonOf(GameDefine::AnimEventType inType) const;

    Ref<SceneObject> root;
    Ref<SceneObject> selectMark;
    Ref<Button> attackButton;
    Ref<Button> effectButton;
    Ref<Button> triggerButton;
    Ref<Button> soundButton;
    Ref<Button> createButton;
    Ref<Button> cancelButton;

    Ref<UIActionToolManager> eventSender;
    // Written only by SetSelectMark, together with the mark's position, so the mark shows what
    // OnCreateBtn will send.
    GameDefine::AnimEventType currentType{};

    COMPONENT(UIActionToolAddEvent, Component, root, selectMark, attackButton, effectButton, triggerButton, soundButton,
              createButton, cancelButton)
};
