#pragma once

#include <string>

#include "data/GameDefine.h"
#include "data/csv/CsvTableBase.h"

/// An accessory.
struct TAcc final : CsvTableBase {
    int accName = 0;                                                  // text id
    std::string accImg;                                               // its picture in the lists
    std::string accModelPath;                                         // template of its model
    GameDefine::AccType accType{};                                    // the slot it is worn in
    GameDefine::AccAbility accAbility = GameDefine::AccAbility::Max;  // Max for none

    FIELDS_WITH_BASE(CsvTableBase, accName, accImg, accModelPath, accType, accAbility)
};
