#pragma once

#include <string>

#include "data/GameDefine.h"
#include "data/csv/CsvTableBase.h"

/// A weapon cube; there is one row per effect.
struct TWeaponCube final : CsvTableBase {
    int cubeName = 0;  // text id
    int cubeDesc = 0;  // text id
    std::string cubeImg;
    GameDefine::WeaponCube cubeType{};
    float value = 0;

    FIELDS_WITH_BASE(CsvTableBase, cubeName, cubeDesc, cubeImg, cubeType, value)
};
