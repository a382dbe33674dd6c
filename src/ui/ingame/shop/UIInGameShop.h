#pragma once

#include <string>
#include <vector>

#include "data/combat/DropItemData.h"
#include "data/services/BackKeyManager.h"
#include "engine/scene/Component.h"

class AActorBase;
class Button;
class Label;
class Sprite;
class UICustomButton;
class UIInGameRemoveRelic;
struct TShopItem;

/// The merchant's six goods, which are drawn when the stage starts and can be bought once each.
class UIInGameShop final : public Component, public IBackKeyPopUp {
public:
    /// Closes the window, as its close button does.
    void BackKeyResponse() override;

    /// Less the discount, if the run has its relic now.
    static int SalePrice(int inPrice);

    void SetInit();
    /// The hero has come to the merchant.
    void ShowShop(AActorBase* inActor);
    /// Closes the window and hides its button; the merchant bids the hero farewell unless told not to.
    void DeactiveShop(bool inSaysFarewell = true);
    /// The window is open over the stage.
    bool IsOpen() const { return root && root->IsActive(); }
    void UpdateSlotInform();

    void MerchantSays(const std::string& inText) const;
    /// What the merchant says stays left of the windows while they are open.
    void KeepBubblesLeftOf(float inEdge) const;
    /// The merchant refuses when the run has less gold.
    bool CanPay(int inPrice) const;
    /// The relic rows among the goods. They are drawn from those the run lacks as the stage starts, so the hero may
    /// find one of them before he buys it.
    std::vector<int> RelicsInStock() const;

private:
    struct ShopItem {
        GameStruct::DropItemData itemData;
        int itemPrice;
        bool isSell = false;
    };

    void SetShopItemData();
    void SetShopInform();
    void OnItemSelect(size_t inIndex);
    void OnOpenShopBtn();
    void OnBuyItem();
    void OnConfirmBuyItem();
    void OnShowRelicRemove();
    /// Each price in its laid-out colour, or in `tooDearColor` where the run has less gold.
    void MarkPrices();

    Ref<SceneObject> root, selectMark;
    Ref<UIInGameRemoveRelic> removeRelic;
    Ref<Button> shopOpenButton, buyButton, closeButton, removeRelicButton;
    Ref<Label> cubeCountLabel, itemPirceLabel;
    Ref<SceneObject> buySpentMark;  // dims the buy button while the chosen item is sold
    // By slot
    std::vector<Ref<UICustomButton>> itemButtons;
    std::vector<Ref<Sprite>> itemImg;
    std::vector<Ref<Label>> itemName, itemPrice;
    std::vector<Ref<SceneObject>> sellMark;
    std::vector<ShopItem> shopItems;
    std::vector<Color> payableColors;  // of the six prices and then the buy button's, as laid out
    Color tooDearColor = Color::Hex(0xff6060);

    Ref<AActorBase> actor;
    size_t currentSlot = 0;
    const TShopItem* shopItemTable = nullptr;
    float windowEdge = 0;  // the left edge of both windows, in interface units: the merchant speaks left of it
    /// The small map, which the windows would cut across in the top right corner: away while they are open.
    Ref<SceneObject> coveredMap;
    bool isMapPutAway = false;  // the map was shown as the windows opened, and comes back as they close

    COMPONENT(UIInGameShop, Component, root, removeRelic, shopOpenButton, itemButtons, itemImg, itemName, itemPrice,
              sellMark, cubeCountLabel, itemPirceLabel, selectMark, buyButton, buySpentMark, closeButton,
              removeRelicButton, windowEdge, tooDearColor, coveredMap)
};
