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
    openActionButton->onClick = [this] { CreateList(false); };
    skillOpenButton->onClick = [this] { CreateList(true); };
    closeActionButton->onClick = [this] { actionListRoot->Hide(); };
    actionListRoot->Hide();
    animPrefab->Hide();
    selectActionLabel->SetText("SelectAction");
}

void UIActionToolAnimList::OnSelectAction(int inIndex) {
    actionListRoot->Hide();
    selectActionLabel->SetText(animFileNames.at(inIndex));
    eventSender->OnSelectAction(inIndex);
}

void UIActionToolAnimList::CreateList(bool inSkills) {
    actionListRoot->Show();
    rows.ReturnAll();
    for (int i = 0; i < std::ssize(animFileNames); ++i) {
        const std::string& name = animFileNames[i];
        if ((name.find("Skill") != name.npos) == inSkills)
            rows.Take(*animPrefab, grid->Object(), i + 1, 4).SetInit(this, name, i);
    }
    grid->Reposition();
    scrollView->ResetPosition();
}
