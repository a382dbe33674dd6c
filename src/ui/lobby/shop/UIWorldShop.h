#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "data/GameDefine.h"
#include "data/services/BackKeyManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentKind.h"

class Button;
class Label;
class UIWorldShopBase;
class UIWorldWalletDirection;
struct TWorldShop;

/// The lobby shop: six tabs of goods paid in stones, cubes or draw tickets, and two free items that a rewarded video
/// gives once their clock is due. Every grant is saved at once.
class UIWorldShop final : public Component, public IBackKeyPopUp {
public:
    using UpdateEvent = std::function<void()>;
    static constexpr int AllAccsHeldText = 952506;  // "모든 악세서리를 획득하셔서 더이상 획득이 불가능합니다"

    /// When the free item of a clock stamped at `inClock` and due `inMinutes` later is due; never overflows.
    static int64_t DueTicks(int64_t inClock, int inMinutes);
    /// The free item's clock: the account's stamp of the row's tab, or 0 on a tab without one.
    static int64_t TimeItemClock(const TWorldShop& inRow);

    void SetInit();
    /// Opens on a tab. The callback runs after every grant while the shop is open; it may be empty.
    void ShowShop(GameDefine::ShopType inShopType, UpdateEvent inUpdateEvent);
    void OnSelectTap(GameDefine::ShopType inShopType);
    void OnCloseBtn();
    /// Out of the accessory just drawn, as its close button, else out of the shop.
    void BackKeyResponse() override;

    /// Pays for a row, or shows the rewarded video of a free one, and grants it.
    void OnBuyItem(int inShopID);
    void GetShopItem();
    bool IsAbleGetTimeItem(const TWorldShop& inRow) const;
    void UpdateWallet();
    void SetNewMark();
    void SetShopType();

    void RewardedAdCompletedHandler();
    void RewardedAdSkippedHandler();

    GameDefine::ShopType CurrentTab() const { return curTapType; }

private:
    Routine Cor_ShopAcc(int inAccID, GameDefine::ItemType inItemType);
    void OnCloseAccDirection();
    bool PayPrice(const TWorldShop& inRow);
    /// False, with the player told, when an accessory box of the row would draw nothing.
    bool CanDrawAcc(const TWorldShop& inRow) const;

    Ref<SceneObject> root;
    std::vector<Ref<UIWorldShopBase>> shopManagers;  // by ShopType
    Ref<UIWorldWalletDirection> sliverCubeDirection, goldCubeDirection, stoneDirection;
    std::vector<Ref<Button>> shopTapButton;  // by ShopType
    Ref<SceneObject> tapSelectMark;
    Ref<Button> closeButton;
    Ref<Label> silverCubeCountLabel, goldCubeCountLabel, stoneCountLabel;
    Ref<SceneObject> accDirectionRoot;  // the accessory reveal; its clip plays when it is shown
    Ref<SceneObject> normalChest, heroChest;
    Ref<Label> accNameLabel;
    Ref<SceneObject> accObjectRoot;
    Ref<SceneObject> accObject;
    Ref<Button> accDirectionCloseButton;
    Ref<SceneObject> accNewMark, ticketNewMark;

    UpdateEvent updateEvent;
    GameDefine::ShopType curTapType = GameDefine::ShopType::Max;
    const TWorldShop* currentShopTable = nullptr;
    bool isAdSubscribed = false;

    COMPONENT(UIWorldShop, Component, root, shopManagers, sliverCubeDirection, goldCubeDirection, stoneDirection,
              shopTapButton, tapSelectMark, closeButton, silverCubeCountLabel, goldCubeCountLabel, stoneCountLabel,
              accDirectionRoot, normalChest, heroChest, accNameLabel, accObjectRoot, accDirectionCloseButton,
              accNewMark, ticketNewMark)
};
