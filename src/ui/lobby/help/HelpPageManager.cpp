/*
 * Shows help pages over the scene, making each on first use and keeping it for later calls. The
 * root's active state decides when the back key entry is added and removed, so it is read before
 * the root is shown or hidden.
 */
#include "ui/lobby/help/HelpPageManager.h"

#include "data/LocalPlayer.h"
#include "data/helpers/ObjectFunctions.h"
#include "data/services/ResourceManager.h"
#include "data/widgets/UICustomButton.h"
#include "engine/scene/ObjectTemplate.h"

REGISTER_COMPONENT(HelpPageManager)

void HelpPageManager::OnCreate() {
    if (!helpRoot) MakeBackdrop();
    helpRoot->Hide();
    closeButton->onClickEvent = [this] { OnClose(); };
}

void HelpPageManager::MakeBackdrop() {
    const ObjectTemplate* backdrop = LocalPlayer::ResourceManager().LoadReource<ObjectTemplate>(BackdropTemplate);
    SceneObject& layer = backdrop ? backdrop->Instantiate(&Object()) : SceneObject::Create("HelpLayer", &Object());
    helpRoot = layer.Find("HelpRoot");
    if (!helpRoot) helpRoot = &SceneObject::Create("HelpRoot", &layer);
    SceneObject* close = layer.Find("HelpCloseButton");
    // With no close button in the layer, the root itself becomes the button, so OnCreate has one
    // to wire either way.
    closeButton = close ? &close->GetOrAdd<UICustomButton>() : &helpRoot->Add<UICustomButton>();
}

void HelpPageManager::ShowHelpPage(GameDefine::HelpPage inHelpType) {
    currentPage = inHelpType;
    // Asking for a page while help is already open adds no second entry, which matches the single
    // removal in OnClose.
    if (!helpRoot->IsActive()) BackKeyManager::Instance().PushPopup(this);
    helpRoot->Show();

    Ref<SceneObject>& page = helpPageObjects[inHelpType];
    if (!page) {
        const std::string path = std::string("HelpPage/") + EnumName(inHelpType);
        const ObjectTemplate* source = LocalPlayer::ResourceManager().LoadReource<ObjectTemplate>(path);
        // The entry stays null, so the next request tries to load the template again.
        if (!source) return;
        page = &StaticFunction::AddChild(*source, *helpRoot);
    }
    page->Show();
}

void HelpPageManager::OnClose() {
    if (SceneObject* page = helpPageObjects[currentPage]) page->Hide();
    if (helpRoot->IsActive()) BackKeyManager::Instance().RemovePopup(this);
    helpRoot->Hide();
}
