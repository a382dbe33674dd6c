/*
 * Lets the player equip, remove and shift accessories, one type at a time. SetInit wires the
 * buttons, and ShowAcc opens on the head type and builds its list. currentType steers nearly
 * everything after that: which rows are listed, which socket a click fills and which accessory the
 * move buttons shift. Changes go to the account first and then to the hero, and SetSelectMark
 * redraws marks and socket texts from the account. Position changes end in StoreOffset, which
 * renews the stored key and moves the accessory on the hero.
 */
#include "ui/lobby/myhero/UIWorldAccManager.h"

#include "actors/AHeroActor.h"
#include "actors/cast/AGoddessActor.h"
#include "data/LocalPlayer.h"
#include "data/StaticFunction.h"
#include "data/dialog/UIDialog.h"
#include "data/widgets/UICustomButton.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "stages/GameSceneManager.h"
#include "ui/common/WidgetChores.h"
#include "ui/lobby/UIWorldManager.h"
#include "ui/lobby/myhero/UIWorldMyHeroManager.h"
#include "ui/lobby/shop/UIWorldShop.h"

namespace {

constexpr int UnownedOrder = 1000000;   // added to a slot's place, so that owned accessories come first
constexpr int NotOwnedText = 961004;    // "해당 아이템이 없습니다."
constexpr int ResetPlaceText = 961005;  // "아이템 위치를 리셋하시겠습니까?"

// Null means that the account does not own the accessory; UpdateEquipInform also takes it as an
// empty socket.
const AccData* OwnedAcc(int inAccID) {
    const auto& owned = LocalPlayer::Account().accCollections;
    const auto found = owned.find(inAccID);
    return found == owned.end() ? nullptr : found->second.get();
}

}  // namespace

REGISTER_COMPONENT(UIWorldAccSlot)
REGISTER_COMPONENT(UIWorldAccManager)

void UIWorldAccSlot::SetInit(UIWorldAccManager& inEventSender, const TAcc& inAccTable) {
    eventsender = &inEventSender;
    accTable = &inAccTable;
    accID = inAccTable.id;
    isCollect = false;
    slotButton->onClick = [this] { OnClickSlot(); };
    SetInform();
}

void UIWorldAccSlot::SetInform() {
    const AccData* owned = OwnedAcc(accID);
    // Cached for OnClickSlot, so a slot must be set up again before a newly gained accessory can
    // be clicked.
    isCollect = owned != nullptr;
    disableMark->SetActive(!isCollect);
    accCountLabel->SetText(fmt::format("{}/{}", owned ? owned->accCount : 0, GameDefine::MaxAccCount));
    accName->SetText(LocaleText(accTable->accName));
    accImg->SetSprite(accTable->accImg);
}

void UIWorldAccSlot::OnClickSlot() {
    if (!isCollect) return UIDialog::Instance().ShowSlideMessage(NotOwnedText);
    eventsender->OnClickSlot(accID);
}

void UIWorldAccManager::SetInit(UIWorldMyHeroManager& inEventSender, AHeroActor& inTarget) {
    eventSender = &inEventSender;
    target = &inTarget;
    accTables = LocalPlayer::TableManager().accData.GetAllTable();

    // The index becomes the AccType, so the buttons must be placed in the order of that enum. The
    // move buttons below depend on EMovePos in the same way.
    for (size_t i = 0; i < accTypeButton.size(); ++i)
        StaticFunction::SetEvent(accTypeButton[i]->onClick, this, &UIWorldAccManager::OnSelectTypeBtn,
                                 static_cast<GameDefine::AccType>(i));
    for (size_t i = 0; i < moveButtons.size(); ++i)
        StaticFunction::SetEvent(moveButtons[i]->onClick, this, &UIWorldAccManager::OnMovePos,
                                 static_cast<EMovePos>(i));
    releaseButton->onClick = [this] { OnReleaseBtn(); };
    resetMovePosButton->onClick = [this] { OnResetMovePos(); };
    shopButton->onClick = [this] { OnShopBtn(); };
    modelDrag->onDragEvent = [this](Vec2 inDelta) { OnModelDrag(inDelta); };

    slotPrefab->Hide();
    root->SetLocalPosition(Vec3{0});
    root->Hide();
}

void UIWorldAccManager::ShowAcc() {
    root->Show();
    currentType = GameDefine::AccType::Head;
    UpdateEquipInform();
    // The list comes before the marks, because SetSelectMark only visits slots already taken from
    // the pool.
    CreateAccList();
    SetSelectMark();
    if (AGoddessActor* goddess = GameSceneManager::Instance().goddessActor)
        goddess->ShowHelpPage(GameDefine::HelpPage::Acc);
}

void UIWorldAccManager::DisableWindow() {
    root->Hide();
}

void UIWorldAccManager::UpdateEquipInform() {
    const AccountData& account = LocalPlayer::Account();
    int copies = 0;
    for (size_t i = 0; i < SocketCount; ++i) {
        const AccData* worn = OwnedAcc(account.equipAcc[static_cast<GameDefine::AccType>(i)]);
        unEquipMarks[i]->SetActive(!worn);
        // An owned record without a table row hides the empty mark but still blanks the three
        // texts, and its copies are not counted.
        if (!worn || !worn->accTable) {
            for (Label* label : {equipNameLabels[i].Get(), equipOption1Labels[i].Get(), equipOption2Labels[i].Get()})
                label->SetText("");
            continue;
        }
        const TAcc& row = *worn->accTable;
        equipNameLabels[i]->SetText(fmt::format("+{} {}", worn->accCount, LocaleText(row.accName)));
        equipOption1Labels[i]->SetText(StaticFunction::GetAccAbilityDesc(row.accAbility));
        equipOption2Labels[i]->SetText(StaticFunction::GetAccAbilityValueString(row.accAbility, worn->accCount));
        // Sums the copies over the sockets: worn accessories with 3 and 5 copies show +8%.
        copies += worn->accCount;
    }
    addExpGoldLabel->SetText(fmt::format("+{}%", copies));
}

void UIWorldAccManager::CreateAccList() {
    DeactiveList();
    const int worn = LocalPlayer::Account().equipAcc[currentType];
    int place = 0;
    for (const TAcc* row : accTables) {
        if (row->accType != currentType) continue;
        // Place counts only rows of the current type. If the first and third are owned and the
        // second is not, their orders are 0, 2 and 1000001, so the unowned one goes last and each
        // group keeps its table order.
        const int order = OwnedAcc(row->id) ? place : place + UnownedOrder;
        UIWorldAccSlot& slot = slots.Take(*slotPrefab, grid->Object(), order, 8);
        slot.SetInit(*this, *row);
        slot.SetSelectMark(row->id == worn);  // a reused slot would keep the mark of the one that it showed
        ++place;
    }
    LayOutList(*grid, *scrollView);
}

void UIWorldAccManager::DeactiveList() {
    slots.ReturnAll();
}

void UIWorldAccManager::SetSelectMark() {
    const int worn = LocalPlayer::Account().equipAcc[currentType];
    for (UIWorldAccSlot* slot : slots.Active()) slot->SetSelectMark(slot->accID == worn);
    MoveMark(*selectMark, *accTypeButton[static_cast<size_t>(currentType)]);
    // The move buttons are offered only while the socket of this type holds something to move.
    moveButtonRoot->SetActive(worn != GameDefine::InvalidID);
    UpdateEquipInform();
}

void UIWorldAccManager::OnSelectTypeBtn(GameDefine::AccType inType) {
    if (inType == currentType) return;
    currentType = inType;
    CreateAccList();
    SetSelectMark();
}

void UIWorldAccManager::OnClickSlot(int inAccID) {
    AccountData& account = LocalPlayer::Account();
    const auto owned = account.accCollections.find(inAccID);
    if (owned == account.accCollections.end()) return;

    // The list holds only accessories of currentType, so the clicked one belongs in that socket.
    // It is written before SetSelectMark, which reads the socket back.
    account.equipAcc[currentType] = inAccID;
    target->ChangeAcc(*owned->second);
    SetSelectMark();
}

void UIWorldAccManager::OnReleaseBtn() {
    // A reference into the account, so assigning to it empties the socket itself.
    int& worn = LocalPlayer::Account().equipAcc[currentType];
    if (worn == GameDefine::InvalidID) return;
    worn = GameDefine::InvalidID;
    target->ReleaseAcc(currentType);
    SetSelectMark();
}

void UIWorldAccManager::OnMovePos(EMovePos inDirection) {
    AccData* worn = EquippedAcc();
    if (!worn) return;

    int* const axes[] = {&worn->posX, &worn->posY, &worn->posZ};
    // Dividing by two picks the axis and the remainder picks the direction. Value 3 gives 3 / 2 =
    // 1, which is posY, and 3 % 2 = 1, which lowers it by one. EMovePos must therefore list up
    // before down for X, then Y, then Z.
    int& offset = *axes[static_cast<int>(inDirection) / 2];
    const bool isUp = static_cast<int>(inDirection) % 2 == 0;
    // Each press moves one step and stops at the limit, so the offset stays between -MaxOffset and
    // MaxOffset.
    offset = isUp ? std::min(MaxOffset, offset + 1) : std::max(-MaxOffset, offset - 1);
    StoreOffset(*worn);
}

void UIWorldAccManager::OnResetMovePos() {
    // The answer may come after this component is gone, so the callback holds a Ref and tests it
    // before use.
    UIDialog::Instance().ShowOkCancelMessage(ResetPlaceText, [self = Ref<Self>(this)] {
        if (self) self->OnConfirmResetPos();
    });
}

void UIWorldAccManager::OnConfirmResetPos() {
    // Looked up at the moment of the answer, so the reset applies to whatever is worn then, and
    // does nothing if the socket is empty.
    AccData* worn = EquippedAcc();
    if (!worn) return;
    worn->posX = worn->posY = worn->posZ = 0;
    StoreOffset(*worn);
}

void UIWorldAccManager::OnModelDrag(Vec2 inDelta) {
    target->Object().Rotate({0, -inDelta.x, 0});
}

void UIWorldAccManager::OnShopBtn() {
    UIWorldManager::Instance().worldShop->ShowShop(GameDefine::ShopType::Acc, [self = Ref<Self>(this)] {
        // Rebuilding the list reads ownership anew, so an accessory bought in the shop loses its
        // disabled mark and moves up among the owned ones.
        if (self) self->CreateAccList();
    });
}

// Returns the account's own record, not a copy, so edits through the pointer change the account
// directly. Null when the current socket holds no owned accessory.
AccData* UIWorldAccManager::EquippedAcc() const {
    AccountData& account = LocalPlayer::Account();
    const auto owned = account.accCollections.find(account.equipAcc[currentType]);
    return owned == account.accCollections.end() ? nullptr : owned->second.get();
}

void UIWorldAccManager::StoreOffset(AccData& ioAcc) {
    // The key is made from the whole record, so the offsets must already be changed when this
    // runs. A position change that skipped this step would leave the key and the hero at the old
    // place.
    LocalPlayer::Account().accCollectionKey[ioAcc.accID] = StaticFunction::AccDataToAccKey(ioAcc);
    target->MoveAcc(currentType, ioAcc.GetPos());
}
