/*
 * Lists the story titles and shows the text of the one clicked. A slot passes its table row to the
 * book's OnSelectSlot, which sets the text and then hands the same row to each slot, so that the
 * slots decide for themselves whether to be marked.
 */
#include "ui/lobby/growth/UIWorldStoryBook.h"

#include "data/LocalPlayer.h"
#include "data/StaticFunction.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "ui/common/WidgetChores.h"

REGISTER_COMPONENT(UIWorldStoryBookSlot)
REGISTER_COMPONENT(UIWorldStoryBook)

void UIWorldStoryBookSlot::SetInit(UIWorldStoryBook& inEventSender, const TStoryBook& inStoryBook) {
    clickButton->onClick = [this] { OnClickBtn(); };
    storyBook = &inStoryBook;
    eventSender = &inEventSender;
    title->SetText(LocalPlayer::LocaleManager().TranslateText(storyBook->storyTitle));
    disableMark->Hide();
    // Null matches no story, so a new slot starts unmarked.
    SetSelectMark(nullptr);
}

void UIWorldStoryBookSlot::OnClickBtn() {
    if (eventSender) eventSender->OnSelectSlot(*storyBook);
}

void UIWorldStoryBookSlot::SetSelectMark(const TStoryBook* inShown) {
    // Compares row addresses, not IDs, so the row passed in must be the very one given to SetInit;
    // a copy would mark nothing.
    if (selectMark) selectMark->SetActive(inShown && inShown == storyBook);
}

void UIWorldStoryBook::SetInit() {
    closeButton->onClick = [this] { OnCloseBtn(); };
    storySlotPrefab->Hide();
    CreateList();
    root->Hide();
}

void UIWorldStoryBook::CreateList() {
    for (const TStoryBook* row : LocalPlayer::TableManager().storyBookData.GetAllTable()) {
        SceneObject& slot = StaticFunction::AddChild(*storySlotPrefab, grid->Object());
        slot.Get<UIWorldStoryBookSlot>()->SetInit(*this, *row);
        slot.Show();
        slot.name = fmt::format("{:04}", row->id);
    }
    LayOutList(*grid, *scrollView);
}

void UIWorldStoryBook::ShowStoryBook() {
    root->SetLocalPosition(Vec3{0});
    // Nothing is reset here, so a reopened book still has the story and mark it was closed with.
    root->Show();
}

void UIWorldStoryBook::OnSelectSlot(const TStoryBook& inStoryBook) {
    storyLabel->SetText(LocalPlayer::LocaleManager().TranslateText(inStoryBook.storyContent));
    for (UIWorldStoryBookSlot* slot : grid->Object().GetAllInChildren<UIWorldStoryBookSlot>(true))
        slot->SetSelectMark(&inStoryBook);
}

void UIWorldStoryBook::OnCloseBtn() {
    root->Hide();
}
