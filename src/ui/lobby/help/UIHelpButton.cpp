/*
 * Makes a press open the help page set in helpMessageType, adding a button to its own object if
 * none is assigned.
 */
#include "ui/lobby/help/UIHelpButton.h"

#include "data/widgets/UICustomButton.h"
#include "ui/lobby/help/HelpPageManager.h"

REGISTER_COMPONENT(UIHelpButton)

void UIHelpButton::OnCreate() {
    if (!customButton) customButton = &Object().GetOrAdd<UICustomButton>();
    customButton->onClickEvent = [this] { OnClickBtn(); };
}

void UIHelpButton::OnClickBtn() {
    HelpPageManager::Instance().ShowHelpPage(helpMessageType);
}
