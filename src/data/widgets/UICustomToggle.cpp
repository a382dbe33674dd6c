/*
 * Selects the first button at start; each later click moves the check mark from the old index to
 * the new.
 */
#include "data/widgets/UICustomToggle.h"

#include "data/helpers/ObjectFunctions.h"
#include "engine/widgets/Button.h"

REGISTER_COMPONENT(UICustomToggle)

void UICustomToggle::OnFirstFrame() {
    selectIndex = 0;
    for (int i = 0; i < std::ssize(toggleButtons); ++i) {
        StaticFunction::SetEvent(toggleButtons[i]->onClick, this, &UICustomToggle::OnSelect, i);
        // Each button needs a check mark at the same index, or at() throws.
        checkMark.at(i)->SetActive(i == selectIndex);
    }
}

void UICustomToggle::OnSelect(int inIndex) {
    if (inIndex == selectIndex) return;
    checkMark.at(selectIndex)->Hide();
    selectIndex = inIndex;
    checkMark.at(selectIndex)->Show();
}
