/*
 * Gathers a row's five id columns, in order, into one list.
 */
#include "data/tables/TWeaponCollection.h"

void TWeaponCollection::AfterParse() {
    needIDs = {ItemID_1, ItemID_2, ItemID_3, ItemID_4, ItemID_5};
}
