#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentKind.h"

class Button;
class Label;
class Sprite;
class UIWorldShopBase;
struct TWorldShop;

/// One row of a shop tab. A free timed row counts down to "Item Get" and can be taken only then.
class UIWorldShopSlot final : public Component {
public:
    void SetInit(UIWorldShopBase& inEventSender, const TWorldShop& inShopTable);
    void SetInform();

private:
    void SetOnlyBuyOnce();
    void OnClickBuyBtn();
    void ConfirmBuy();
    Routine Cor_CheckItemTIme();

    Ref<Label> titleLabel, itemDescLabel;
    Ref<Sprite> itemImg;
    Ref<Label> itemPriceLabel;
    Ref<Sprite> needItemImg;  // the price's currency
    Ref<Label> saleLabel;
    Ref<Button> buyButton;
    Ref<SceneObject> disableMark;  // optional: covers a row that was bought
    bool isTimeItemGetAble = true;
    const TWorldShop* shopTable = nullptr;
    Ref<UIWorldShopBase> eventsender;

    COMPONENT(UIWorldShopSlot, Component, titleLabel, itemDescLabel, itemImg, itemPriceLabel, needItemImg, saleLabel,
              buyButton, disableMark)
};
