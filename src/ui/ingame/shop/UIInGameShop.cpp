/*
 * Runs the merchant's shop for one stage. SetInit draws the goods and their prices from the
 * stage's shop row; ShowShop offers a button when the hero comes near, and that button opens the
 * window. Selecting, buying and closing the removal window all redraw through UpdateSlotInform,
 * which reads the current slot, the sold flags and the run's gold. A purchase is checked first,
 * confirmed in a dialog and then carried out. Slot i means the same item in the goods and in each
 * widget list.
 */
#include "ui/ingame/shop/UIInGameShop.h"

#include <limits>

#include "actors/AActorBase.h"
#include "data/LocalPlayer.h"
#include "data/StaticFunction.h"
#include "data/combat/DropItemData.h"
#include "data/dialog/UIDialog.h"
#include "data/services/SoundManager.h"
#include "data/widgets/UICustomButton.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "stages/GameSceneManager.h"
#include "stages/theater/TheaterManager.h"
#include "ui/common/HeldCard.h"
#include "ui/common/WidgetChores.h"
#include "ui/ingame/RunningStage.h"
#include "ui/ingame/UIInGameManager.h"
#include "ui/ingame/shop/UIInGameRemoveRelic.h"

REGISTER_COMPONENT(UIInGameShop)

namespace {

constexpr float SaleFactor = 0.7f;

// Pairs each item column with its price column. The order here is the slot order, so the widget
// lists need an entry for each pair.
constexpr std::pair<int TShopItem::*, int TShopItem::*> StockColumns[] = {
    {&TShopItem::ItemID_1, &TShopItem::ItemPrice_1}, {&TShopItem::ItemID_2, &TShopItem::ItemPrice_2},
    {&TShopItem::ItemID_3, &TShopItem::ItemPrice_3}, {&TShopItem::ItemID_4, &TShopItem::ItemPrice_4},
    {&TShopItem::ItemID_5, &TShopItem::ItemPrice_5}, {&TShopItem::ItemID_6, &TShopItem::ItemPrice_6},
};

void ShowItemInform(UIDialog& ioDialog, const GameStruct::DropItemData& inItem) {
    switch (inItem.itemType) {
        using enum GameDefine::ItemType;
        case Weapon: return ioDialog.ShowWeaponInform(inItem.itemID);
        case Skill: return ioDialog.ShowSkillInform(inItem.itemID);
        case Relic: return ioDialog.ShowRelicInform(inItem.itemID);
        case WeaponCube: return ioDialog.ShowWeaponCubeInform(inItem.itemID);
        // Other types, potions among them, open no card.
        default: return;
    }
}

}  // namespace

int UIInGameShop::SalePrice(int inPrice) {
    if (!LocalPlayer::Run().relicItems[GameDefine::RelicItem::SaleShop]) return inPrice;
    // The fraction is cut off: a price of 99 becomes 69.
    return static_cast<int>(static_cast<float>(inPrice) * SaleFactor);
}

void UIInGameShop::SetInit() {
    removeRelic->SetInit(*this);
    buyButton->onClick = [this] { OnBuyItem(); };
    closeButton->onClick = [this] { DeactiveShop(); };
    shopOpenButton->onClick = [this] { OnOpenShopBtn(); };
    removeRelicButton->onClick = [this] { OnShowRelicRemove(); };
    for (size_t i = 0; i < itemButtons.size(); ++i) {
        itemButtons[i]->onClickEvent = [this, i] { OnItemSelect(i); };
        // The goods are looked up when the card is asked for, so this can be set up before the
        // stock is drawn below.
        ShowCardWhileHeld(*itemButtons[i],
                          [this, i](UIDialog& ioDialog) { ShowItemInform(ioDialog, shopItems.at(i).itemData); });
    }
    // The laid-out colours, taken once: set up again on every stage, the prices may stand red by then.
    if (payableColors.empty()) {
        for (const Label* price : itemPrice) payableColors.push_back(price->color);
        // Comes after the slot prices, at index itemPrice.size(), where MarkPrices looks for it.
        payableColors.push_back(itemPirceLabel->color);
    }
    SetShopItemData();
    SetShopInform();
    shopOpenButton->Object().Hide();
    ParkWindow(*root);
}

void UIInGameShop::SetShopItemData() {
    shopItems.clear();
    shopItemTable = LocalPlayer::TableManager().shopItemData[GameSceneManager::Instance().stageTable->shopID];
    // A stage without a shop row leaves the goods empty, and ShowShop then offers no button.
    if (!shopItemTable) return;
    for (const auto& [itemID, price] : StockColumns)
        shopItems.push_back(
            {StaticFunction::ItemIDToDropItemData(shopItemTable->*itemID), SalePrice(shopItemTable->*price)});
}

void UIInGameShop::SetShopInform() {
    for (size_t i = 0; i < shopItems.size(); ++i) {
        itemName.at(i)->SetText(shopItems[i].itemData.itemName);
        itemImg.at(i)->SetSprite(shopItems[i].itemData.itemImg);
        itemPrice.at(i)->SetText(std::to_string(shopItems[i].itemPrice));
    }
}

void UIInGameShop::ShowShop(AActorBase* inActor) {
    // The window open stands for the button too: the merchant greets once per approach.
    if (shopOpenButton->Object().IsActive() || root->IsActive() || !shopItemTable) return;
    shopOpenButton->Object().Show();
    // Has to be set before the greeting, which is spoken by this actor.
    actor = inActor;
    MerchantSays("손님은 언제나 환영이야");
    SoundManager::Instance().PlaySound("UI/Inven_1");
}

void UIInGameShop::BackKeyResponse() {
    if (!IsBackKeyLocked()) DeactiveShop();
}

void UIInGameShop::DeactiveShop(bool inSaysFarewell) {
    shopOpenButton->Object().Hide();
    // If the window was not open, just the button goes, without a farewell.
    if (!root->IsActive()) return;
    BackKeyManager::Instance().RemovePopup(this);
    // Lifts the limit on the speech bubbles before the farewell is spoken.
    KeepBubblesLeftOf(std::numeric_limits<float>::max());
    if (inSaysFarewell) MerchantSays("또 오세요");
    removeRelic->DisableRemoveRelic();
    root->Hide();
    // The flag is set only after coveredMap was found and shown, so it is present here. A map that
    // was already hidden stays hidden.
    if (isMapPutAway) coveredMap->Show();
    isMapPutAway = false;
}

void UIInGameShop::OnOpenShopBtn() {
    // This check and the next must run before the root is shown: they register the window and put
    // the map away on a real opening only.
    if (!root->IsActive()) BackKeyManager::Instance().PushPopup(this);
    if (!root->IsActive() && coveredMap && coveredMap->IsActive()) {
        coveredMap->Hide();
        isMapPutAway = true;
    }
    root->Show();
    // The window takes the button's place; closing it leaves the button down until the next approach.
    shopOpenButton->Object().Hide();
    KeepBubblesLeftOf(windowEdge);
    // Each opening starts at the first slot, which also brings the gold, the sold marks and the
    // price colours up to date.
    OnItemSelect(0);
}

void UIInGameShop::OnItemSelect(size_t inIndex) {
    currentSlot = inIndex;
    UpdateSlotInform();
}

void UIInGameShop::UpdateSlotInform() {
    for (size_t i = 0; i < shopItems.size(); ++i) sellMark.at(i)->SetActive(shopItems[i].isSell);
    MoveMark(*selectMark, *itemButtons.at(currentSlot));
    cubeCountLabel->SetText(std::to_string(LocalPlayer::Run().goldCount));
    itemPirceLabel->SetText(std::to_string(shopItems.at(currentSlot).itemPrice));
    // The chosen item's sold flag dims the buy button; a press is still answered, by OnBuyItem.
    buySpentMark->SetActive(shopItems.at(currentSlot).isSell);
    MarkPrices();
}

void UIInGameShop::MarkPrices() {
    for (size_t i = 0; i < shopItems.size(); ++i)
        MarkPrice(*itemPrice.at(i), shopItems[i].itemPrice, payableColors.at(i), tooDearColor);
    // With six slot prices at 0 to 5, the buy button's colour is at 6.
    MarkPrice(*itemPirceLabel, shopItems.at(currentSlot).itemPrice, payableColors.at(itemPrice.size()), tooDearColor);
}

void UIInGameShop::KeepBubblesLeftOf(float inEdge) const {
    // Without an actor no one has approached yet, and there are no bubbles to move.
    if (actor) TheaterManager::Instance().KeepBubblesLeftOf(inEdge);
}

void UIInGameShop::MerchantSays(const std::string& inText) const {
    Say(actor, inText);
}

bool UIInGameShop::CanPay(int inPrice) const {
    // Gold equal to the price is enough: 70 pays for 70. A refusal is spoken here, so callers need
    // no message of their own.
    const bool hasGold = LocalPlayer::Run().goldCount >= inPrice;
    if (!hasGold) MerchantSays("용사 DC는 없어");
    return hasGold;
}

void UIInGameShop::OnBuyItem() {
    const ShopItem& item = shopItems.at(currentSlot);
    // The sold check comes first, so a bought item is not answered with a remark about gold.
    if (item.isSell) return MerchantSays("아까 산건데?");
    if (!CanPay(item.itemPrice)) return;
    // Potions alone have a limit: with 3 carried and a maximum of 3, the purchase is refused
    // before the dialog and no gold is spent.
    if (item.itemData.itemType == GameDefine::ItemType::Potion &&
        LocalPlayer::Run().potionCount >= LocalPlayer::Account().GetMaxPotionCount())
        return MerchantSays("포션 넣을 자리가 없는거 같아");

    UIDialog::Instance().ShowOkCancelMessage(
        InGameText("아이템을 구매하시겠습니까? \n{0}[b]골드 : {1}", GameDefine::yellowHexColor, item.itemPrice),
        [this] { OnConfirmBuyItem(); });
}

void UIInGameShop::OnConfirmBuyItem() {
    // A reference, so the sold flag set below stays in the stock.
    ShopItem& item = shopItems.at(currentSlot);
    LocalPlayer::Run().GetDungeonDropItem(item.itemData);
    MerchantSays("오케이! 땡큐!");
    LocalPlayer::Run().goldCount -= item.itemPrice;
    item.isSell = true;
    // Follows the payment and the sold flag, since it draws both.
    UpdateSlotInform();
    UIInGameManager::Instance().UpdateWallet();
}

std::vector<int> UIInGameShop::RelicsInStock() const {
    std::vector<int> relics;
    // Sold relics are listed as well; the flag is not looked at.
    for (const ShopItem& item : shopItems)
        if (item.itemData.itemType == GameDefine::ItemType::Relic) relics.push_back(item.itemData.itemID);
    return relics;
}

void UIInGameShop::OnShowRelicRemove() {
    // Passes the fee as the table has it, because ShowRemoveRelic applies the discount itself. The
    // row exists here, as the window is reached through a button that ShowShop offers only with
    // one.
    removeRelic->ShowRemoveRelic(shopItemTable->removeRelicPrice);
}
