/*
 * Carries the player's lasting progress across launches and runs. AfterSetting turns the saved
 * form into the working one and dresses the hero, so it needs the tables and the play info in
 * place. When a run ends, its gains are added to the account, the hero is given new skills and a
 * weapon, and the account is saved.
 */
#include "data/records/AccountData.h"

#include <algorithm>

#include "data/LocalPlayer.h"
#include "data/helpers/AccFunctions.h"
#include "data/helpers/ChanceFunctions.h"
#include "engine/core/Time.h"

namespace {

/// The default weapon that the hero last entered a run with, or null before the first run.
std::shared_ptr<WeaponData> EnteredWeapon(int inWeaponID) {
    const auto& weapons = LocalPlayer::GamePlayInfo().defaultWeaponData;
    const auto entered =
        std::ranges::find_if(weapons, [&](const auto& inWeapon) { return inWeapon->weaponTable->id == inWeaponID; });
    return entered != weapons.end() ? *entered : nullptr;
}

}  // namespace

AccountData::AccountData()
    : lastUpTicketTimeTick(Clock::NowTicks()),
      lastUpShopTicketTime(lastUpTicketTimeTick),
      lastUpShopAccTime(lastUpTicketTimeTick) {}

int AccountData::GetMaxPotionCount() const {
    // The relic flag counts as 0 or 1, so owning the relic adds one potion.
    return GameDefine::PotionDefaultMaxCount + LocalPlayer::Run().relicItems[GameDefine::RelicItem::PotionPlus_1];
}

void AccountData::AddAccCollection(int inAccID) {
    // Looking up a new id creates a null entry, which is how a first find is told from a repeat.
    std::shared_ptr<AccData>& owned = accCollections[inAccID];
    if (owned)
        ++owned->accCount;
    else
        owned = std::make_shared<AccData>(inAccID);
    // Only the key is saved, so it must be renewed whenever the accessory changes.
    accCollectionKey[inAccID] = StaticFunction::AccDataToAccKey(*owned);
}

void AccountData::AfterSetting() {
    accCollections.clear();
    for (const auto& [accID, key] : accCollectionKey)
        accCollections[accID] = StaticFunction::AccKeyToAccData(accID, key);

    UnitData& hero = *LocalPlayer::GamePlayInfo().unitData;
    hero.equipModelID = equipModelID;
    hero.equipMotionID = equipMotionID;
    // The account keeps the weapon of the last run; a new launch hands it back as the run's end does.
    if (auto entered = EnteredWeapon(lastEquipWeaponID)) hero.weaponData = std::move(entered);
}

std::vector<int> AccountData::GetCompleteCollectSkillID() const {
    const auto collections = LocalPlayer::TableManager().skillCollectionData.GetAllTable();
    std::vector<int> skillIDs;
    for (const auto& [skillID, count] : skillCollections) {
        // A skill without a collection row is never complete, whatever its count.
        const auto row = std::ranges::find(collections, skillID, &TSkillCollection::skillID);
        if (row != collections.end() && count >= (*row)->maxCount) skillIDs.push_back(skillID);
    }
    for (const int skillID : LocalPlayer::GamePlayInfo().defaultSkills)
        if (!std::ranges::count(skillIDs, skillID)) skillIDs.push_back(skillID);
    return skillIDs;
}

void AccountData::DungeonDataMoveToAccountData() {
    GamePlayInfo& info = LocalPlayer::GamePlayInfo();
    const DungeonData& run = *info.dungeonData;
    goldCubeCount += run.goldCubeCount;
    silverCubeCount += run.silverCubeCount;
    // Finds are added up before the reward levels are set in the next step.
    for (const int weaponID : run.obtainWeaponLists) ++obtainWeapon[weaponID];
    info.SetCollectionRewardWeaponLevel();
    for (const int category : run.obtainSkillList) ++skillCollections[category];
    for (const auto& [category, kills] : run.unitKillDic) unitCollections[category] += kills;
    monsterSummonCount += run.deadMonsterCount;

    UnitData& hero = *info.unitData;
    // The draw comes after the skill finds are booked, so a collection completed in this run
    // already counts.
    hero.skillIDList = StaticFunction::GetRandomItem(GetCompleteCollectSkillID(), UnitData::SkillSlotCount);
    // This replaces the record that `run` refers to, so `run` must not be read from here on.
    info.dungeonData = std::make_shared<DungeonData>();
    auto entered = EnteredWeapon(lastEquipWeaponID);
    hero.weaponData = entered ? std::move(entered) : StaticFunction::PickOne(info.defaultWeaponData);

    // Saving comes last, so that all the gains above are in the file.
    LocalPlayer::LocalData().SaveAccountData();
}
