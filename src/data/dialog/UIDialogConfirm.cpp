#include "data/dialog/UIDialogConfirm.h"

#include "engine/core/Callback.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

REGISTER_COMPONENT(UIDialogConfirm)

void UIDialogConfirm::SetInit() {
    confirmRoot->Hide();
    confirmButton->onClick = [this] { OnConfirmBtn(); };
}

void UIDialogConfirm::OnFrame() {
    // The back-key stack of the scene it was shown in went with that scene.
    if (!confirmRoot->IsShown() || World::SceneLoadCount() == shownInScene) return;
    shownInScene = World::SceneLoadCount();
    BackKeyManager::Instance().PushPopup(this);
}

void UIDialogConfirm::ShowConfirm(const std::string& desc, std::function<void()> confirmEvent) {
    BackKeyManager::Instance().PushPopup(this);
    shownInScene = World::SceneLoadCount();
    onConfirmEvent = std::move(confirmEvent);
    confirmRoot->Show();
    confirmDescLabel->SetText(desc);
}

void UIDialogConfirm::OnConfirmBtn() {
    BackKeyManager::Instance().RemovePopup(this);
    confirmRoot->Hide();
    // Cleared before it runs, because it may open this box again with another.
    Fire(std::exchange(onConfirmEvent, nullptr));
}
