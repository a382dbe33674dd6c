/*
 * Turns clicks on a panel's mode, body part and colour buttons into calls on a ModelBuildBase, and
 * moves the marks that show what is chosen. A slot click goes from the slot to the panel and on to
 * the editor. Colour and mode clicks move no mark here: those marks follow when ChangeSelectColor
 * or UpdateBuildMark is called, while a part click moves its mark directly. SetInit has to run
 * first, because it stores the editor that the handlers call.
 */
#include "voxel/editor/UIColorSelect.h"

#include "data/LocalPlayer.h"
#include "data/widgets/UICustomButton.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tween.h"
#include "voxel/model/BuildManager.h"

namespace {

constexpr int FirstColorID = 1;
constexpr int SlotNameDigits = 4;
constexpr float PaletteSlideTime = 0.3f;

void PutMarkOn(SceneObject& ioMark, const Button& inButton) {
    ioMark.SetLocalPosition(inButton.Object().LocalPosition());
}

}  // namespace

REGISTER_COMPONENT(UIColorSlot)
REGISTER_COMPONENT(UIColorSelect)

void UIColorSlot::SetInit(UIColorSelect& inPanel, const TColor& inRow) {
    eventSender = &inPanel;
    selectBtn->onClickEvent = [this] { OnSelectBtn(); };
    colorID = inRow.id;
    slotImg->color = inRow.GetColor().ToColor();
    // Clears a mark that an earlier use of the same slot may have left.
    SetSelectMark(false);
}

void UIColorSlot::OnSelectBtn() {
    eventSender->OnSelectColorSlot(colorID);
}

void UIColorSelect::SetInit(ModelBuildBase& inEditor) {
    eventSender = &inEditor;
    colorSlotPrefab->Hide();

    createButton->onClick = [this] { OnChangeBuildType_Create(); };
    removeButton->onClick = [this] { OnChangeBuildType_Remove(); };
    paintButton->onClick = [this] { OnChangeBuildType_Paint(); };
    if (showButton) showButton->onClick = [this] { OnShowRootBtn(); };
    if (disableButton) disableButton->onClick = [this] { OnDisableRootBtn(); };
    for (size_t i = 0; i < BuildManager::PartCount; ++i) {
        // Captured by value below, so each button keeps its own part after the loop has moved on.
        const auto part = static_cast<GameDefine::EPartsType>(i);
        ButtonOf(part).onClick = [this, part] { OnChangeParts(part); };
    }

    ShowCustom();
    // Jumps to the hidden position without a tween. isShow must agree with it, or the first
    // SlideColors(true) would return early.
    if (ColorRoot) ColorRoot->SetLocalPosition({disableRootPos, 0, 0});
    isShow = false;
    // The slots must exist before a colour is selected, since ChangeSelectColor marks only slots
    // that are active when it runs.
    CreateColorList();
    inEditor.OnSelectColor(FirstColorID);
}

void UIColorSelect::ShowCustom() {
    PutMarkOn(*partTypeMark, *headButton);
    PutMarkOn(*buildTypeMark, *createButton);
}

void UIColorSelect::UpdateBuildMark(ModelBuildBase::BuildType inType) {
    // Indexed by the value of BuildType, so the order here has to follow that enum.
    const Button* const buttons[] = {createButton, removeButton, paintButton};
    PutMarkOn(*buildTypeMark, *buttons[static_cast<int>(inType)]);
}

void UIColorSelect::ChangeSelectColor(int inColorID) {
    currentSelectImg->color = LocalPlayer::TableManager().colorDic.at(inColorID).ToColor();
    // Goes through all active slots, which clears the previous mark in the same pass.
    for (UIColorSlot* slot : slots.Active()) slot->SetSelectMark(slot->ColorID() == inColorID);
}

void UIColorSelect::CreateColorList() {
    DeactiveList();
    int order = 0;
    for (const TColor* row : LocalPlayer::TableManager().colorTable.GetAllTable())
        slots.Take(*colorSlotPrefab, grid->Object(), order++, SlotNameDigits).SetInit(*this, *row);
    grid->Reposition();
    scrollView->ResetPosition();
}

void UIColorSelect::DeactiveList() {
    slots.ReturnAll();
}

void UIColorSelect::OnChangeParts(GameDefine::EPartsType inPart) {
    eventSender->OnChangeParts(inPart);
    PutMarkOn(*partTypeMark, ButtonOf(inPart));
}

void UIColorSelect::SlideColors(bool inShow) {
    if (!ColorRoot || isShow == inShow) return;
    // Changes before the tween ends, so IsColorsShown tells where the palette is heading, not
    // where it is.
    isShow = inShow;
    Tween::Position(*ColorRoot, {inShow ? 0 : disableRootPos, 0, 0}, PaletteSlideTime, Ease::Out);
}

Button& UIColorSelect::ButtonOf(GameDefine::EPartsType inPart) const {
    // Indexed by the value of EPartsType: 0 gives bodyButton, 1 headButton, and so on up to 5 for
    // rLegButton.
    const Ref<Button> buttons[] = {bodyButton, headButton, lArmButton, rArmButton, lLegButton, rLegButton};
    return *buttons[static_cast<int>(inPart)];
}
