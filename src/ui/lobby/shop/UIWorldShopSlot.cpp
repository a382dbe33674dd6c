/*
 * Fills one slot of a shop tab from its shop row and passes a confirmed purchase back to the tab.
 * SetInit stores the tab and the row and must come first, since the other methods use both
 * unchecked. SetInform then draws the row and, for a row paid with time, starts a countdown that
 * holds isTimeItemGetAble at false until the wait is over. A tap passes that flag, then a confirm
 * dialog, and ends in the tab's own OnClickBuyBtn.
 */
#include "ui/lobby/shop/UIWorldShopSlot.h"

#include <fmt/core.h>

#include "data/LocalPlayer.h"
#include "data/StaticFunction.h"
#include "data/dialog/UIDialog.h"
#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/common/WidgetChores.h"
#include "ui/lobby/shop/UIWorldShop.h"
#include "ui/lobby/shop/UIWorldShopBase.h"

REGISTER_COMPONENT(UIWorldShopSlot)

namespace {

using GameDefine::ShopBuyType;
using GameDefine::ShopType;

constexpr int BuyQuestionText = 952509;  // "아이템을 구매하시겠습니까?"

const char* CurrencySprite(ShopBuyType inBuyType) {
    switch (inBuyType) {
        case ShopBuyType::Stone: return "Icon_Ruby";
        case ShopBuyType::SliverCube: return "CubeSilver";
        case ShopBuyType::GoldCube: return "CubeGold";
        case ShopBuyType::Time: return "btnIconMedia";
        case ShopBuyType::AccTicket: return "Icon_AmuletIcon";
        default: return "";
    }
}

/// Hours of the day, minutes and seconds; whole days are not shown.
std::string RemainText(int64_t inTicks) {
    // 3725 seconds give "01:02:05"; 90000 seconds, which is 25 hours, give "01:00:00".
    const int64_t seconds = inTicks / Clock::TicksPerSecond;
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

}  // namespace

void UIWorldShopSlot::SetInit(UIWorldShopBase& inEventSender, const TWorldShop& inShopTable) {
    eventsender = &inEventSender;
    shopTable = &inShopTable;
    buyButton->onClick = [this] { OnClickBuyBtn(); };
    SetInform();
}

void UIWorldShopSlot::SetInform() {
    // A slot can be filled again while it counts down; the old routine would go on writing to the
    // price label.
    StopAllRoutines();
    const TWorldShop& row = *shopTable;
    titleLabel->SetText(LocaleText(row.itemName));
    itemDescLabel->SetText(LocaleText(row.itemDesc));
    itemImg->SetSprite(row.itemImg);
    itemPriceLabel->SetText(CountText(row.itemPrice));
    // Set before the routine starts, so that the routine's own false is what remains for a timed
    // row.
    isTimeItemGetAble = true;
    if (row.shopType == ShopType::Acc && row.needItemType == ShopBuyType::AccTicket)
        itemPriceLabel->SetText(fmt::format("{}/{}", LocalPlayer::Account().accTicket, row.itemPrice));

    needItemImg->SetSprite(CurrencySprite(row.needItemType));
    if (row.needItemType == ShopBuyType::Time) StartRoutine(&UIWorldShopSlot::Cor_CheckItemTIme);

    saleLabel->Object().SetActive(!row.sale.empty());
    saleLabel->SetText(row.sale);
    SetOnlyBuyOnce();
}

// The button is shown and the mark hidden first, because an earlier fill may have left them the
// other way round. The mark is optional, hence the checks.
void UIWorldShopSlot::SetOnlyBuyOnce() {
    if (disableMark) disableMark->Hide();
    buyButton->Object().Show();
    const bool isOnce = shopTable->shopType == ShopType::Ad || shopTable->shopType == ShopType::Package;
    if (!isOnce || !LocalPlayer::Account().onlyBuyOnceShopItem.contains(shopTable->id)) return;
    if (disableMark) disableMark->Show();
    buyButton->Object().Hide();
}

Routine UIWorldShopSlot::Cor_CheckItemTIme() {
    isTimeItemGetAble = false;
    itemPriceLabel->SetText("MAX");
    const TWorldShop& row = *shopTable;
    // At the cap the routine ends with "MAX" on the label and the flag still false, so taps do
    // nothing until SetInform runs again.
    if (row.shopType == ShopType::Ticket && LocalPlayer::Account().ticketCount >= GameDefine::maxTicketCount) co_return;
    if (row.shopType == ShopType::Acc && !StaticFunction::IsAbleAcquireAcc()) co_return;

    // For a timed row, itemPrice is the length of the wait and not an amount to pay.
    const int64_t dueTicks = UIWorldShop::DueTicks(UIWorldShop::TimeItemClock(row), row.itemPrice);
    // The rest is taken from the clock on each pass, so late wake-ups do not add up to a longer
    // wait.
    while (Clock::NowTicks() < dueTicks) {
        itemPriceLabel->SetText(RemainText(dueTicks - Clock::NowTicks()));
        co_await Seconds(1);
    }
    itemPriceLabel->SetText("Item Get");
    isTimeItemGetAble = true;
}

void UIWorldShopSlot::OnClickBuyBtn() {
    if (!isTimeItemGetAble) return;
    // The dialog can outlive the slot, so the callback holds a Ref and tests it before use.
    UIDialog::Instance().ShowOkCancelMessage(BuyQuestionText, [slot = Ref<UIWorldShopSlot>(this)] {
        if (slot) slot->ConfirmBuy();
    });
}

void UIWorldShopSlot::ConfirmBuy() {
    eventsender->OnClickBuyBtn(shopTable->id);
}
