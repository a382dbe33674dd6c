#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/GameDefine.h"
#include "data/records/EnumArray.h"
#include "data/records/WeaponData.h"
#include "engine/core/OrderedMap.h"

namespace GameStruct {
struct DropItemData;
}

/// The state of one run. Only taking a result back to the lobby replaces it.
class DungeonData {
public:
    static constexpr int PassiveOfferCount = 3;

    DungeonData();

    void DungeonStart();
    /// Clock ticks since the run began.
    int64_t gameEndTick() const;
    void SetAccBonusCount();

    /// Returns whether the hero's level changed. `out_Exp` is the gain to show, bonus included.
    bool AddExp(int inAddExp, int& out_Exp);
    void GetDungeonDropItem(const GameStruct::DropItemData& inDropItem);
    void AddDropWeapon(int inWeaponID);
    void UpdateCarrierCount();

    void UpdateSkillPoint();
    void ResetSkillPoint();
    /// Draws a passive offer, unless one is pending or there is no point to spend.
    void SetRandomPassiveType();

    void InitWeaponCube();
    void CheckWeaponCubeAbility();

    // Level
    int heroLevel = 1;
    int totalExp = 0;
    int remainExp = 0;  // gathered within the current level
    float expPer = 0;   // the same as a share of the level, 0 to 1

    // Passives
    int remainPassivePoint = 0;
    int totalPassivePoint = 0;
    int resetCount = 2;
    EnumArray<GameDefine::PassiveType, int> heroPassive;
    std::array<GameDefine::PassiveType, PassiveOfferCount> randomPassive;  // Max in slot 0: no offer is pending

    // Wallet
    int goldCount = 0;
    int silverCubeCount = 0;
    int goldCubeCount = 0;
    int chestKeyCount = 0;
    int potionCount = 1;

    // Loot
    OrderedMap<int64_t, std::shared_ptr<WeaponData>> weaponDatas;  // by weaponUID
    std::vector<int> obtainWeaponLists;                            // one weapon id per find
    std::vector<int> obtainWeaponCube;                             // each cube id at most once
    EnumArray<GameDefine::WeaponCubeSlot, int> equipWeaponCube;
    EnumArray<GameDefine::WeaponCube, bool> isAbleWeaponCube;
    EnumArray<GameDefine::RelicItem, bool> relicItems;
    std::vector<int> skillLists;
    std::vector<int> obtainSkillList;  // one skill category per find
    EnumArray<GameDefine::MindStone, int> mindStoneLevel;
    int carrierCount = 0;  // weapons held, skills found and relics owned

    // Bonus gold and experience
    int addAccBonusCount = 0;
    float addAccBonusValue = 0;
    bool isInGameBuff = false;  // the buff stone's bonus is running
    float addBonusExp = 0;      // fractions carried over to the next gain
    float addBonusGold = 0;

    // The record of the run
    int clearStageID = 0;
    int64_t gameStartTick;
    OrderedMap<int, int> unitKillDic;  // by unit category
    int deadMonsterCount = 0;
    int reciveDamageCount = 0;
    int attackDamage = 0;
    int reciveDamage = 0;

private:
    /// Returns false when the run has no use for the item.
    bool TakeItem(const GameStruct::DropItemData& inDropItem);
    void GatherBonus(int inGain, float& out_Carry) const;
};
