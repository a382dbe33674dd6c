#pragma once

#include "data/GameDefine.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentKind.h"

class UICustomButton;

/// Opens its screen's help page whenever it is pressed.
class UIHelpButton final : public Component {
public:
    void OnCreate() override;
    void OnClickBtn();

private:
    GameDefine::HelpPage helpMessageType = GameDefine::HelpPage::Lobby;
    Ref<UICustomButton> customButton;

    COMPONENT(UIHelpButton, Component, helpMessageType, customButton)
};
