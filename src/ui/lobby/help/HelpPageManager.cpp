#include "ui/lobby/help/HelpPageManager.h"

#include "data/LocalPlayer.h"
#include "data/helpers/ObjectFunctions.h"
#include "data/services/ResourceManager.h"
#include "data/widgets/UICustomButton.h"
#include "engine/scene/ObjectTemplate.h"

REGISTER_COMPONENT(HelpPageManager)

void HelpPageManager::OnCreate() {
    helpRoot->Hide();
    closeButton->onClickEvent = [this] { OnClose(); };
}

void HelpPageManager::ShowHelpPage(GameDefine::HelpPage inHelpType) {
    currentPage = inHelpType;
    helpRoot->Show();

    Ref<SceneObject>& page = helpPageObjects[inHelpType];
    if (!page) {
        const std::string path = std::string("HelpPage/") + EnumName(inHelpType);
        const ObjectTemplate* source = LocalPlayer::ResourceManager().LoadReource<ObjectTemplate>(path);
        if (!source) return;
        page = &StaticFunction::AddChild(*source, *helpRoot);
    }
    page->Show();
}

void HelpPageManager::OnClose() {
    if (SceneObject* page = helpPageObjects[currentPage]) page->Hide();
    helpRoot->Hide();
}
