#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/records/WeaponData.h"

/// What an actor is built from.
struct UnitData {
    static constexpr int SkillSlotCount = 3;

    /// For an unknown id the record has no weapon and must not be given to an actor.
    explicit UnitData(int inUnitID);

    int64_t unitIdx;  // unique in the process
    int unitID;
    std::shared_ptr<WeaponData> weaponData;
    int equipModelID;
    int equipMotionID;
    std::vector<int> skillIDList;  // at least three slots; 0 is an empty one
};
