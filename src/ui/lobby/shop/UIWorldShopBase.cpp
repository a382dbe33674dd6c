/*
 * Lists the rows of one shop tab as slots and passes a purchase on to the shop. SetInit hands over
 * the rows; ShowShop then fills the list from a pool, and DisableShop puts the slots back, so a
 * closed tab holds none. Some tabs put a check of their own before the shared OnClickBuyBtn, and
 * UpdateShopItems refreshes the shown slots in place, without laying out the list again.
 */
#include "ui/lobby/shop/UIWorldShopBase.h"

#include "data/LocalPlayer.h"
#include "data/StaticFunction.h"
#include "data/dialog/UIDialog.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "ui/common/WidgetChores.h"
#include "ui/lobby/shop/UIWorldShop.h"
#include "ui/lobby/shop/UIWorldShopSlot.h"

REGISTER_COMPONENT(UIWorldShopBase)
REGISTER_COMPONENT(UIWorldShopStone)
REGISTER_COMPONENT(UIWorldShopAcc)
REGISTER_COMPONENT(UIWorldShopCube)
REGISTER_COMPONENT(UIWorldShopTicket)
REGISTER_COMPONENT(UIworldShopAd)
REGISTER_COMPONENT(UIWorldShopPackage)
REGISTER_COMPONENT(UIWorldShopSpecial)

namespace {

constexpr int SlotNameDigits = 4;
constexpr int BoughtBeforeText = 952507;  // "이미 구매한 상품입니다"
constexpr int PackBoughtText = 952508;    // "구매 완료 상품"

bool WasBought(int inShopID) {
    // UIWorldShop::GetShopItem adds the entry at the first grant, so its presence is enough,
    // whatever the count.
    return LocalPlayer::Account().onlyBuyOnceShopItem.contains(inShopID);
}

}  // namespace

void UIWorldShopBase::SetInit(UIWorldShop& inEventSender, std::vector<const TWorldShop*> inShopTables) {
    eventsender = &inEventSender;
    shopTables = std::move(inShopTables);
    shopSlot->Object().Hide();
}

void UIWorldShopBase::ShowShop() {
    Object().Show();  // the tabs lie on top of each other, and only the shown one may take drags
    // Slots of an earlier showing go back first, so no row is listed twice.
    DeactiveAllList();
    for (size_t i = 0; i < shopTables.size(); ++i)
        slots.Take(shopSlot->Object(), grid->Object(), static_cast<int>(i), SlotNameDigits)
            .SetInit(*this, *shopTables[i]);
    LayOutList(*grid, *scrollView);
}

void UIWorldShopBase::DisableShop() {
    DeactiveAllList();
    Object().Hide();
}

void UIWorldShopBase::DeactiveAllList() {
    slots.ReturnAll();
}

void UIWorldShopBase::OnClickBuyBtn(int inShopID) {
    eventsender->OnBuyItem(inShopID);
}

void UIWorldShopBase::UpdateShopItems() {
    for (const Ref<UIWorldShopSlot>& slot : slots.Active()) slot->SetInform();
}

void UIWorldShopAcc::OnClickBuyBtn(int inShopID) {
    // Asked without a box type, so a refusal holds for every row of this tab.
    // UIWorldShop::CanDrawAcc asks again for the type of the row's own box.
    if (!StaticFunction::IsAbleAcquireAcc()) return UIDialog::Instance().ShowSlideMessage(UIWorldShop::AllAccsHeldText);
    UIWorldShopBase::OnClickBuyBtn(inShopID);
}

void UIworldShopAd::OnClickBuyBtn(int inShopID) {
    if (WasBought(inShopID)) return UIDialog::Instance().ShowSlideMessage(BoughtBeforeText);
    UIWorldShopBase::OnClickBuyBtn(inShopID);
}

void UIWorldShopPackage::OnClickBuyBtn(int inShopID) {
    if (WasBought(inShopID)) return UIDialog::Instance().ShowSlideMessage(PackBoughtText);
    UIWorldShopBase::OnClickBuyBtn(inShopID);
}
