/*
 * Splits the packed skill ids into numbers, in the cell's "_" form.
 */
#include "data/tables/TWeapon.h"

#include "data/csv/PackedCell.h"

void TWeapon::AfterParse() {
    skillIDList = PackedCell::Numbers(skillIDs, '_');
}
