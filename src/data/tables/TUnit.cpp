/*
 * Splits the packed skill ids into numbers: "11_12" gives 11 and 12.
 */
#include "data/tables/TUnit.h"

#include "data/csv/PackedCell.h"

void TUnit::AfterParse() {
    skillIDList = PackedCell::Numbers(skillID, '_');
}
