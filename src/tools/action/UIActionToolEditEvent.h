#pragma once

#include "data/GameDefine.h"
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
    /// Puts the record of a panel in place of the event being edited.
    void OnChangeEventData(const std::string& inData);

private:
    void DisableAllEditWindow();
    void OnChangeBtn();
    UIActionToolSubEditor& EditorOf(GameDefine::AnimEventType inType) const;

    Ref<SceneObject> root;
    Ref<UIActionToolSubEditor> attackEvent;
    Ref<UIActionToolSubEditor> effectEvent;
    Ref<UIActionToolSubEditor> triggerEvent;
    Ref<UIActionToolSubEditor> soundEvent;
    Ref<Button> changeButton;

    Ref<UIActionToolEventList> eventSender;
    GameDefine::AnimEventType currenType{};
    AnimationClip* animClip = nullptr;
    int currentIndex = 0;
    float eventTime = 0;  // the record's, to hundredths, as it was when the window opened

    COMPONENT(UIActionToolEditEvent, Component, root, attackEvent, effectEvent, triggerEvent, soundEvent, changeButton)
};
