#include "tools/action/UIActionToolAddEvent.h"

#include "engine/widgets/Button.h"
#include "tools/action/UIActionToolManager.h"

REGISTER_COMPONENT(UIActionToolAddEvent)

void UIActionToolAddEvent::SetInit(UIActionToolManager* inEventSender) {
    eventSender = inEventSender;
    root->Hide();
    for (const auto& kind : EnumEntries<GameDefine::AnimEventType>())
        ButtonOf(kind.value).onClick = [this, type = kind.value] { SetSelectMark(type); };
    cancelButton->onClick = [this] { root->Hide(); };
    createButton->onClick = [this] {
        eventSender->OnAddEvent(currentType);
        root->Hide();
    };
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
    return *std::array{attackButton, effectButton, triggerButton, soundButton}.at(static_cast<size_t>(inType));
}
