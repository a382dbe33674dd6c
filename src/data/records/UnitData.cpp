/*
 * Builds a unit from its table row, with a weapon that has neither rolls nor collection bonus; an
 * unknown id only logs a warning.
 */
#include "data/records/UnitData.h"

#include "data/LocalPlayer.h"

UnitData::UnitData(int inUnitID)
    : unitIdx(LocalDataSetting::localCharacterIDx++),
      unitID(inUnitID),
      equipModelID(inUnitID),
      equipMotionID(inUnitID) {
    if (const TUnit* row = LocalPlayer::TableManager().unitData[inUnitID]) {
        skillIDList = row->skillIDList;
        weaponData = std::make_shared<WeaponData>(row->weaponID, false, false);
    } else {
        Log::Warning("유닛이 존재하지 않습니다 - {}", inUnitID);
    }
    // Pads but never cuts: one skill gets two empty slots, five stay five.
    if (skillIDList.size() < SkillSlotCount) skillIDList.resize(SkillSlotCount, GameDefine::InvalidID);
}
