#pragma once

#include <array>
#include <memory>
#include <vector>

#include "data/GameDefine.h"
#include "data/records/DungeonData.h"
#include "data/records/EnumArray.h"
#include "data/records/UnitData.h"
#include "engine/core/OrderedMap.h"

/// What one scene hands to the next. It lasts for the launch and is never saved.
struct GamePlayInfo {
    /// Derives the two collection arrays from the weapons that the account has found.
    void SetCollectionRewardWeaponLevel();

    std::vector<int> defaultSkills;
    std::vector<std::shared_ptr<WeaponData>> defaultWeaponData;  // one per weapon type
    EnumArray<GameDefine::WeaponRewardType, int> weaponCollectionLevel;
    /// Per collection row, in table order: the weapon that holds its level back, or 0.
    std::array<int, static_cast<size_t>(GameDefine::WeaponRewardType::Max)> rewardLowLevelWeaponIDs{};

    int loadStageID = 0;
    int currentHp = 0;  // 0 means full
    float currentStemina = 0;
    bool isRevive = false;  // the lobby plays the hero's resurrection
    std::shared_ptr<UnitData> unitData;
    std::shared_ptr<DungeonData> dungeonData;

    // Weapon grade to weight, for each grade of chest
    OrderedMap<int, int> normalChestRate;
    OrderedMap<int, int> magicChestRate;
    OrderedMap<int, int> heroChestRate;
    OrderedMap<int, int> legendChestRate;
};
