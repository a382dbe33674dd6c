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
    void ShowAddEvent();

private:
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
    GameDefine::AnimEventType currentType{};

    COMPONENT(UIActionToolAddEvent, Component, root, selectMark, attackButton, effectButton, triggerButton, soundButton,
              createButton, cancelButton)
};
