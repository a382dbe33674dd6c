/*
 * Runs the window that picks a kind of event: opening it selects attack, a kind button moves the
 * selection, and create hands the selected kind to the manager before the window hides. SetInit
 * must come first, since it sets the manager and the button handlers.
 */
#include "tools/action/UIActionToolAddEvent.h"

#include "engine/widgets/Button.h"
#include "tools/action/UIActionToolManager.h"

REGISTER_COMPONENT(UIActionToolAddEvent)

void UIActionToolAddEvent::SetInit(UIActionToolManager* inEventSender) {
    eventSender = inEventSender;
    root->SetLocalPosition(Vec3{0});
    root->Hide();
    attackButton->onClick = [this] { OnAttackBtn(); };
    effectButton->onClick = [this] { OnEffectBtn(); };
    triggerButton->onClick = [this] { OnTriggerBtn(); };
    soundButton->onClick = [this] { OnSoundBtn(); };
    createButton->onClick = [this] { OnCreateBtn(); };
    cancelButton->onClick = [this] { OnCancelBtn(); };
}

void UIActionToolAddEvent::OnCreateBtn() {
    eventSender->OnAddEvent(currentType);
    root->Hide();
}

void UIActionToolAddEvent::OnCancelBtn() {
    root->Hide();
}

void UIActionToolAddEvent::ShowAddEvent() {
    SetSelectMark(GameDefine::AnimEventType::Attack);
    root->Show();
}

void UIActionToolAddEvent::SetSelectMark(GameDefine::AnimEventType inType) {
    currentType = inType;
    selectMark->SetLocalPosition(ButtonOf(inType).Object().LocalPosition());
}

Button& UIActionToolAddEvent::ButtonOf(GameDefine::AnimEventType inType) const {
    // The kind is the index, so the array must keep the order of the enum's values; at() throws
    // for an index past 3.
    return *std::array{attackButton, effectButton, triggerButton, soundButton}.at(static_cast<size_t>(inType));
}
