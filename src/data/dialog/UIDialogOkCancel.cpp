/*
 * Shows a question with two buttons and runs at most one of its two callbacks. Both buttons and
 * the back key end in Close, which hides the box, forgets both callbacks and then fires the chosen
 * one. The scene load count stored at asking ties the question to its scene.
 */
#include "data/dialog/UIDialogOkCancel.h"

#include "engine/core/Callback.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

REGISTER_COMPONENT(UIDialogOkCancel)

void UIDialogOkCancel::SetInit() {
    okCancelRoot->Hide();
    okButton->onClick = [this] { OnOkBtn(); };
    cancelButton->onClick = [this] { OnCancelBtn(); };
}

void UIDialogOkCancel::OnFrame() {
    if (okCancelRoot->IsShown() && World::SceneLoadCount() != askedInScene) Close(nullptr);
}

void UIDialogOkCancel::ShowOkCancelMessage(const std::string& inDesc, std::function<void()> inOkEvent,
                                           std::function<void()> inCancelEvent) {
    BackKeyManager::Instance().PushPopup(this);
    okCancelRoot->Show();
    askedInScene = World::SceneLoadCount();
    descLabel->SetText(inDesc);
    okEvent = std::move(inOkEvent);
    cancelEvent = std::move(inCancelEvent);
}

// Taken by value because the buttons pass okEvent or cancelEvent itself, and the copy must outlive
// the clearing of those members.
void UIDialogOkCancel::Close(std::function<void()> inAnswer) {
    BackKeyManager::Instance().RemovePopup(this);
    okCancelRoot->Hide();
    // Cleared before the answer runs, because it may ask the next question.
    okEvent = cancelEvent = nullptr;
    // A button may be pressed after a scene load but before OnFrame has noticed it, so the count
    // is compared here too.
    if (World::SceneLoadCount() == askedInScene) Fire(std::move(inAnswer));
}
