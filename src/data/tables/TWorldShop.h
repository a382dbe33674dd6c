#pragma once

#include <string>
#include <vector>

#include "data/GameDefine.h"
#include "data/csv/CsvTableBase.h"

/// An item of the lobby shop.
struct TWorldShop final : CsvTableBase {
    struct ReturnItem {
        GameDefine::ItemType returnItemType{};
        int returnItemAmount = 0;
    };

    void AfterParse() override;

    GameDefine::ShopType shopType{};
    int itemName = 0;  // text id
    int itemDesc = 0;  // text id
    std::string itemImg;
    GameDefine::ShopBuyType needItemType{};
    int itemPrice = 0;        // for a free timed item, the wait in minutes
    std::string productName;  // for an accessory box, the AccType it draws from
    std::string sale;
    std::string returnItemDatas;  // kind/amount~kind/amount

    // Derived by AfterParse
    std::vector<ReturnItem> returnItems;

    FIELDS_WITH_BASE(CsvTableBase, shopType, itemName, itemDesc, itemImg, needItemType, itemPrice, productName, sale,
                     returnItemDatas)
};
