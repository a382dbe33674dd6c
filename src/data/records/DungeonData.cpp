/*
 * Keeps the state of one run: its weapons, skills, wallet, level, passives and cubes. Drops and
 * experience come in, accessory and buff bonuses are added through fractional carries, and the
 * display is told of what changed. Derived values such as carrierCount and the passive points are
 * recomputed from their sources after a change. AccountData later books the gains and replaces the
 * record.
 */
#include "data/records/DungeonData.h"

#include <algorithm>
#include <numeric>

#include "data/LocalPlayer.h"
#include "data/combat/DropItemData.h"
#include "data/helpers/ChanceFunctions.h"
#include "data/helpers/LevelFunctions.h"
#include "data/records/RunDisplay.h"
#include "data/services/SoundManager.h"
#include "engine/core/Time.h"

namespace {

constexpr float PickUpVolume = 0.5f;

/// Takes the whole part out of a carry, but only once that is more than 1.
int PayOut(float& ioCarry) {
    // A carry of 2.5 pays 2 and keeps 0.5; a carry of exactly 1 pays nothing yet.
    const int whole = ioCarry > 1 ? static_cast<int>(ioCarry) : 0;
    ioCarry -= whole;
    return whole;
}

}  // namespace

DungeonData::DungeonData() : gameStartTick(Clock::NowTicks()) {
    // Weapons are keyed by their own uid, not by table id, so two of the same kind can be held
    // side by side.
    for (const auto& weapon : LocalPlayer::GamePlayInfo().defaultWeaponData) weaponDatas[weapon->weaponUID] = weapon;
    // Max marks an empty offer slot, which SetRandomPassiveType looks for.
    randomPassive.fill(GameDefine::PassiveType::Max);
}

void DungeonData::DungeonStart() {
    const UnitData& hero = *LocalPlayer::GamePlayInfo().unitData;
    // The account needs this id to find the same weapon again when the run ends or the game is
    // next launched.
    LocalPlayer::Account().lastEquipWeaponID = hero.weaponData->weaponTable->id;
    // A default weapon is already in the map from the constructor, and emplace then changes
    // nothing.
    weaponDatas.emplace(hero.weaponData->weaponUID, hero.weaponData);
    skillLists = hero.skillIDList;
    // The record may have been made long before the run begins, so the clock restarts here.
    gameStartTick = Clock::NowTicks();
}

int64_t DungeonData::gameEndTick() const {
    // Despite the name, this is the time elapsed since the start, in ticks.
    return Clock::NowTicks() - gameStartTick;
}

void DungeonData::SetAccBonusCount() {
    const AccountData& account = LocalPlayer::Account();
    // Counting starts afresh, so repeated calls do not pile up. Wearing accessories owned 3 times
    // and once gives a count of 4.
    addAccBonusCount = 0;
    for (const int accID : account.equipAcc) {
        if (accID == GameDefine::InvalidID) continue;
        if (account.accCollections.contains(accID))
            addAccBonusCount += account.accCollections.at(accID)->accCount;
        else
            Log::Warning("악세서리 아이디가 존재하지 않습니다 - {}", accID);
    }
    addAccBonusValue = addAccBonusCount * GameDefine::AccBonusValue;
}

void DungeonData::GatherBonus(int inGain, float& out_Carry) const {
    // Both bonuses are shares of the base gain, so they add up instead of multiplying. A gain of
    // 10 at a bonus value of 0.25 puts 2.5 into the carry, or more with the buff.
    out_Carry += addAccBonusValue * inGain;
    if (isInGameBuff) out_Carry += inGain * GameDefine::InGameExpGoldBuffAdPer;
}

bool DungeonData::AddExp(int inAddExp, int& out_Exp) {
    GatherBonus(inAddExp, addBonusExp);
    // The reported amount is worked out first, because PayOut takes the whole part out of the
    // carry.
    out_Exp = inAddExp + static_cast<int>(addBonusExp);
    totalExp += inAddExp + PayOut(addBonusExp);

    if (!StaticFunction::CalculHeroLevel(LocalPlayer::TableManager().heroExpData.GetAllTable())) return false;
    // CalculHeroLevel has just set heroLevel, on which the points depend.
    UpdateSkillPoint();
    RunDisplay::ShowPassivePoint();
    return true;
}

void DungeonData::GetDungeonDropItem(const GameStruct::DropItemData& inDropItem) {
    if (TakeItem(inDropItem)) SoundManager::Instance().PlaySound("Get_1", PickUpVolume);
}

// False means that the item was not taken, and the caller then plays no sound.
bool DungeonData::TakeItem(const GameStruct::DropItemData& inDropItem) {
    using GameDefine::ItemType;
    const TableManager& tables = LocalPlayer::TableManager();
    const int itemID = inDropItem.itemID;
    const int amount = inDropItem.itemAmount;

    switch (inDropItem.itemType) {
        case ItemType::Gold:
            GatherBonus(amount, addBonusGold);
            goldCount += amount + PayOut(addBonusGold);
            RunDisplay::UpdateWallet();
            return true;
        case ItemType::Model: return true;
        case ItemType::ChestKey:
            chestKeyCount += amount;
            RunDisplay::UpdateWallet();
            return true;
        case ItemType::SilverCube: silverCubeCount += amount; return true;
        case ItemType::GoldCube: goldCubeCount += amount; return true;
        case ItemType::Weapon:
        case ItemType::RandomWeapon:
            // An unknown id is refused before any list is touched.
            if (!tables.weaponData[itemID]) return false;
            AddDropWeapon(itemID);
            obtainWeaponLists.push_back(itemID);
            UpdateCarrierCount();
            return true;
        case ItemType::Skill:
        case ItemType::RandomSkill: {
            const TSkill* skill = tables.skillData[itemID];
            if (!skill) return false;
            skillLists.push_back(itemID);
            // The hero uses the skill by its id, while the account counts finds by category, so
            // the two lists hold different numbers.
            obtainSkillList.push_back(skill->category);
            UpdateCarrierCount();
            return true;
        }
        case ItemType::Potion:
            // A full stock refuses the potion. Otherwise a drop adds one, whatever its amount.
            if (potionCount >= LocalPlayer::Account().GetMaxPotionCount()) return false;
            ++potionCount;
            RunDisplay::UpdatePotion();
            return true;
        case ItemType::MindStone: {
            const TItem* item = tables.itemData[itemID];
            if (!item) return false;
            int& level = mindStoneLevel[CsvCell::As<GameDefine::MindStone>(item->itemData)];
            // At the highest level the stone is still taken, but changes nothing.
            level = std::min(level + 1, GameDefine::MaxMindStoneLevel);
            RunDisplay::UpdateHero();
            return true;
        }
        case ItemType::Relic: {
            const TRelic* relic = tables.relicData[itemID];
            if (!relic) return false;
            // Relics are flags, so a second one of the same type has no further effect.
            relicItems[relic->relicType] = true;
            UpdateCarrierCount();
            RunDisplay::UpdateHero();
            return true;
        }
        case ItemType::WeaponCube:
            // Each cube can be held once; a repeat is refused.
            if (std::ranges::count(obtainWeaponCube, itemID)) return false;
            obtainWeaponCube.push_back(itemID);
            return true;
        default: Log::Warning("이상한 아이템이 들어왔음 : {}  {}", EnumName(inDropItem.itemType), itemID); return true;
    }
}

void DungeonData::AddDropWeapon(int inWeaponID) {
    const auto weapon = std::make_shared<WeaponData>(inWeaponID, true, true);
    if (weapon->weaponTable) weaponDatas[weapon->weaponUID] = weapon;
}

void DungeonData::UpdateCarrierCount() {
    // The default weapons count too, but the hero's starting skills do not, since only
    // obtainSkillList is used. Three weapons, two skills and one relic make 6.
    carrierCount = static_cast<int>(weaponDatas.size() + obtainSkillList.size() + std::ranges::count(relicItems, true));
}

void DungeonData::UpdateSkillPoint() {
    totalPassivePoint = GameDefine::DefaultPassivePoint + (heroLevel - 1) * GameDefine::LevelUpPassivePoint;
    // Each passive level costs one point. With 4 points in total and passives at levels 2 and 1,
    // one point remains.
    remainPassivePoint = totalPassivePoint - std::accumulate(heroPassive.begin(), heroPassive.end(), 0);
}

void DungeonData::ResetSkillPoint() {
    // Levels must be cleared before the update, which derives the refunded points from them.
    heroPassive.fill(0);
    --resetCount;
    UpdateSkillPoint();
}

void DungeonData::SetRandomPassiveType() {
    using GameDefine::PassiveType;
    // An offer stands until its first slot is Max again, so asking repeatedly cannot reroll it.
    if (remainPassivePoint == 0 || randomPassive.front() != PassiveType::Max) return;

    std::vector<PassiveType> candidates;
    for (size_t i = 0; i < heroPassive.size(); ++i) {
        const TPassive& row = *LocalPlayer::TableManager().passiveData.at(static_cast<PassiveType>(i));
        const bool isOpen =
            row.openPassiveType == PassiveType::Max || heroPassive[row.openPassiveType] >= row.openLevel;
        if (isOpen && heroPassive[i] < row.maxLevel) candidates.push_back(row.passiveType);
    }
    std::ranges::copy(StaticFunction::GetRandomItem(candidates, PassiveOfferCount), randomPassive.begin());
}

void DungeonData::InitWeaponCube() {
    // The slots must be emptied first, because the abilities are derived from them.
    equipWeaponCube.fill(GameDefine::InvalidID);
    CheckWeaponCubeAbility();
}

void DungeonData::CheckWeaponCubeAbility() {
    // Flags are rebuilt from nothing, so a cube that was taken off loses its ability. Two cubes of
    // one type set the same flag, and an id without a table row is ignored.
    isAbleWeaponCube.fill(false);
    for (const int cubeID : equipWeaponCube) {
        if (cubeID == GameDefine::InvalidID) continue;
        if (const TWeaponCube* cube = LocalPlayer::TableManager().weaponCube[cubeID])
            isAbleWeaponCube[cube->cubeType] = true;
    }
}
