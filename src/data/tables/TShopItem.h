/*
 * Lists six items and their prices in numbered fields of one flat row, with the price of removing
 * a relic beside them.
 */
#pragma once

#include "data/csv/CsvTableBase.h"

/// The stock of a stage's merchant; prices are in run gold.
struct TShopItem final : CsvTableBase {
    int ItemID_1 = 0;
    int ItemID_2 = 0;
    int ItemID_3 = 0;
    int ItemID_4 = 0;
    int ItemID_5 = 0;
    int ItemID_6 = 0;
    // Prices pair with items by number: ItemPrice_3 belongs to ItemID_3.
    int ItemPrice_1 = 0;
    int ItemPrice_2 = 0;
    int ItemPrice_3 = 0;
    int ItemPrice_4 = 0;
    int ItemPrice_5 = 0;
    int ItemPrice_6 = 0;
    int removeRelicPrice = 0;

    FIELDS_WITH_BASE(CsvTableBase, ItemID_1, ItemID_2, ItemID_3, ItemID_4, ItemID_5, ItemID_6, ItemPrice_1, ItemPrice_2,
                     ItemPrice_3, ItemPrice_4, ItemPrice_5, ItemPrice_6, removeRelicPrice)
};
