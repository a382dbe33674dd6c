/*
 * Splits the packed cell of returned items, as in 3/100~5/20, into one kind and amount each.
 */
#include "data/tables/TWorldShop.h"

#include "data/csv/PackedCell.h"

void TWorldShop::AfterParse() {
    for (const std::string_view entry : Text::Split(returnItemDatas, '~')) {
        const auto [kind, amount] = PackedCell::Pair<GameDefine::ItemType, int>(Text::Split(entry, '/'));
        returnItems.push_back({kind, amount});
    }
}
