#pragma once

#include <vector>

#include "data/widgets/WidgetPool.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentKind.h"

class Grid;
class ScrollView;
class UIWorldShop;
class UIWorldShopSlot;
struct TWorldShop;

/// One tab of the lobby shop: a scrolled row of slots, one per shop row of the tab.
class UIWorldShopBase : public Component {
public:
    virtual void SetInit(UIWorldShop& inEventSender, std::vector<const TWorldShop*> inShopTables);
    virtual void ShowShop();
    virtual void DisableShop();
    /// After the player has confirmed; the tab may still refuse.
    virtual void OnClickBuyBtn(int inShopID);
    /// Fills every slot again.
    virtual void UpdateShopItems();

    void DeactiveAllList();
    UIWorldShop& Shop() const { return *eventsender; }

protected:
    Ref<UIWorldShop> eventsender;

private:
    Ref<ScrollView> scrollView;
    Ref<Grid> grid;
    Ref<UIWorldShopSlot> shopSlot;  // the template, hidden
    WidgetPool<UIWorldShopSlot> slots;
    std::vector<const TWorldShop*> shopTables;

    COMPONENT(UIWorldShopBase, Component, scrollView, grid, shopSlot)
};

/// Stones for cubes.
class UIWorldShopStone final : public UIWorldShopBase {
    COMPONENT(UIWorldShopStone, UIWorldShopBase)
};

/// Accessory boxes; refused once every accessory is held in full.
class UIWorldShopAcc final : public UIWorldShopBase {
public:
    void OnClickBuyBtn(int inShopID) override;

    COMPONENT(UIWorldShopAcc, UIWorldShopBase)
};

/// Silver and gold cubes.
class UIWorldShopCube final : public UIWorldShopBase {
    COMPONENT(UIWorldShopCube, UIWorldShopBase)
};

/// Dungeon entry tickets.
class UIWorldShopTicket final : public UIWorldShopBase {
    COMPONENT(UIWorldShopTicket, UIWorldShopBase)
};

/// Offers that are sold once.
class UIworldShopAd final : public UIWorldShopBase {
public:
    void OnClickBuyBtn(int inShopID) override;

    COMPONENT(UIworldShopAd, UIWorldShopBase)
};

/// Bundles that are sold once.
class UIWorldShopPackage final : public UIWorldShopBase {
public:
    void OnClickBuyBtn(int inShopID) override;

    COMPONENT(UIWorldShopPackage, UIWorldShopBase)
};

/// Kept for a tab of specials that the shop does not have.
class UIWorldShopSpecial final : public Component {
    COMPONENT(UIWorldShopSpecial, Component)
};
