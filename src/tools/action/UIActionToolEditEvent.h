#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentKind.h"

class Button;
class UIActionToolEventList;
class UIActionToolSubEditor;

/// The window in which the selected event is edited, with one panel for each kind.
class UIActionToolEditEvent final : public Component {
public:
    void SetInit(UIActionToolEventList* inEventSender);
    /// A negative index only hides the window.
    void ShowEventEdit(AnimationClip* inClip, int inIndex);
    void DisableEventEdit() { root->Hide(); }

private:
    void OnChangeBtn();

    Ref<SceneObject> root;
    Ref<UIActionToolSubEditor> attackEvent;
    Ref<UIActionToolSubEditor> effectEvent;
    Ref<UIActionToolSubEditor> triggerEvent;
    Ref<UIActionToolSubEditor> soundEvent;
    Ref<Button> changeButton;

    Ref<UIActionToolEventList> eventSender;
    Ref<UIActionToolSubEditor> currentEditor;
    AnimationClip* animClip = nullptr;
    int currentIndex = 0;

    COMPONENT(UIActionToolEditEvent, Component, root, attackEvent, effectEvent, triggerEvent, soundEvent, changeButton)
};
