/*
 * Fills a row of the clip chooser with its name and binds the clip's index to the button, so a
 * click reaches OnSelectAction without the row storing it.
 */
#include "tools/action/UIActionToolAnimListSlot.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "tools/action/UIActionToolAnimList.h"

REGISTER_COMPONENT(UIActionToolAnimListSlot)

void UIActionToolAnimListSlot::SetInit(UIActionToolAnimList* inEventSender, const std::string& inActionName,
                                       int inIndex) {
    animationName->SetText(inActionName);
    StaticFunction::SetEvent(selectButton->onClick, inEventSender, &UIActionToolAnimList::OnSelectAction, inIndex);
}
