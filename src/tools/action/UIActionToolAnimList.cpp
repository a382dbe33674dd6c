/*
 * Lists clip names in a pooled grid and reports the chosen one to the manager by its index. Both
 * open buttons set actionType first, because CreateList reads it to decide which names to show.
 * Choosing a row hides the list and puts the clip's name on the label.
 */
#include "tools/action/UIActionToolAnimList.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "tools/action/UIActionToolManager.h"

REGISTER_COMPONENT(UIActionToolAnimList)

void UIActionToolAnimList::SetInit(UIActionToolManager* inEventSender, std::vector<std::string> inAnimFileNames) {
    eventSender = inEventSender;
    animFileNames = std::move(inAnimFileNames);
    openActionButton->onClick = [this] { OnOpenActionList(); };
    skillOpenButton->onClick = [this] { OnOpenSkillList(); };
    closeActionButton->onClick = [this] { OnCloseActionList(); };
    actionListRoot->Hide();
    animPrefab->Hide();
    selectActionLabel->SetText("SelectAction");
}

void UIActionToolAnimList::OnSelectAction(int inIndex) {
    actionListRoot->Hide();
    // The index counts through the full animFileNames, not the rows on show; at() throws if it is
    // out of range.
    selectActionLabel->SetText(animFileNames.at(inIndex));
    eventSender->OnSelectAction(inIndex);
}

void UIActionToolAnimList::OnOpenActionList() {
    actionType = ActionType::Max;
    actionListRoot->Show();
    CreateList();
}

void UIActionToolAnimList::OnOpenSkillList() {
    actionType = ActionType::Skill;
    actionListRoot->Show();
    CreateList();
}

void UIActionToolAnimList::OnCloseActionList() {
    actionListRoot->Hide();
}

void UIActionToolAnimList::CreateList() {
    // The rows of the last list go back first, or they would stay among the new ones.
    DeactiveList();
    const bool isSkillList = actionType == ActionType::Skill;
    // With Run, SkillA and Idle, the skill list has one row, numbered 2 and carrying index 1; the
    // other list has rows 1 and 3.
    for (int i = 0; i < std::ssize(animFileNames); ++i) {
        const std::string& name = animFileNames[i];
        // Named by the place in the whole folder, so that the grid keeps the folder's order.
        if ((name.find("Skill") != name.npos) == isSkillList)
            rows.Take(*animPrefab, grid->Object(), i + 1, 4).SetInit(this, name, i);
    }
    scrollView->ResetPosition();
    grid->Reposition();
}

void UIActionToolAnimList::DeactiveList() {
    rows.ReturnAll();
}
