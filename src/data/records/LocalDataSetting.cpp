/*
 * Prepares the account and the hero at launch, and writes the account back to its store on
 * request. Defaults are laid down first, the saved account is read over them, and what depends on
 * it, such as the collection levels, is worked out last. A save that cannot be read is moved aside
 * and the flag for telling the player is set; if it cannot be moved, saving stays blocked for as
 * long as this object lives.
 */
#include "data/records/LocalDataSetting.h"

#include "actors/combat/ActorBuffBase.h"
#include "data/LocalPlayer.h"
#include "data/dialog/UIDialog.h"
#include "data/helpers/ChanceFunctions.h"
#include "data/helpers/LevelFunctions.h"
#include "data/records/AccountReader.h"
#include "engine/core/Files.h"
#include "engine/platform/SaveStore.h"

namespace {

constexpr const char* AccountKey = "AccountData";
constexpr int HeroUnitID = 1;
constexpr int FirstStageID = 1000;
constexpr int SaveFailedText = 969000;  // "진행 상황을 저장하지 못했습니다."

SaveStore AccountStore() {
    return SaveStore(std::string(LocalDataSetting::AccountDataName) + ".txt");
}

// Writes to the static ActorBuffBase::buffTime, in seconds; a buff in none of the three lists
// keeps the time it had.
void SetBuffTimes() {
    using enum GameDefine::Buff;
    const auto set = [](float inSeconds, std::initializer_list<GameDefine::Buff> inBuffs) {
        for (const GameDefine::Buff buff : inBuffs) ActorBuffBase::buffTime[buff] = inSeconds;
    };
    set(10, {AttackUp_1, ArmorUp_1, AttackSpeedUp_1, CriUp_1, DebuffImmune, FrostBite_1, ElectricShock_1, MoveSpeed_1});
    set(15, {AttackDown_1, ArmorDown_1, CriDown_1, Burn_1, Addiction_1});
    set(25, {AttackUp_2, ArmorUp_2, AttackSpeedUp_2, CriUp_2, DebuffImmune_2, MoveSpeed_2});
}

// The key is the grade number: GradeWeights(50, 30, 15, 5) gives grade 0 a weight of 50 and grade
// 3 a weight of 5.
OrderedMap<int, int> GradeWeights(int inNormal, int inMagic, int inHero, int inLegend) {
    return {{0, inNormal}, {1, inMagic}, {2, inHero}, {3, inLegend}};
}

}  // namespace

LocalDataSetting::LocalDataSetting() {
    // The defaults have to come first: without a save file, LoadAccountData returns at once and
    // they are all there is.
    SetDefaultData();
    LoadAccountData();
    StaticFunction::CalculHeroLevel(LocalPlayer::TableManager().heroExpData.GetAllTable());
    LocalPlayer::Run().UpdateSkillPoint();
    // Reads the account's found weapons, so it has to follow the loading.
    LocalPlayer::GamePlayInfo().SetCollectionRewardWeaponLevel();
    LocalPlayer::Account().AfterSetting();
}

void LocalDataSetting::SaveAccountData() {
    if (isSaveBlocked) Log::Error("Not saving over the unreadable {}", AccountStore().Path());
    // While saving is blocked, the && keeps Save from running, and the blocked attempt counts as a
    // failed one.
    const bool isSaved = !isSaveBlocked && AccountStore().Save(AccountKey, WriteValue(LocalPlayer::Account()));
    // The player hears of it, or would play on believing his gains kept.
    if (!isSaved && UIDialog::IsInit()) UIDialog::Instance().ShowSlideMessage(SaveFailedText);
}

std::string LocalDataSetting::AccountFile() {
    return AccountStore().Path();
}

void LocalDataSetting::SetDefaultData() {
    AccountData& account = LocalPlayer::Account() = AccountData();
    account.defaultWeapons = {109, 209, 309, 409, 509, 609};
    account.AddAccCollection(GameDefine::DefaultAccID);
    account.stageClearData[FirstStageID] = 1;

    GamePlayInfo& info = LocalPlayer::GamePlayInfo();
    info.defaultSkills = {10001, 10002, 10003, 10004, 10013, 10040};
    for (const int weaponID : account.defaultWeapons) {
        info.defaultWeaponData.push_back(std::make_shared<WeaponData>(weaponID, false, true));
        // The WeaponData constructor leaves the table pointer null for an unknown id, so a missing
        // row stops the setup here instead of surfacing later in a fight.
        if (!info.defaultWeaponData.back()->weaponTable)
            throw DataError(fmt::format("Table/Weapon lacks the default weapon {}", weaponID));
    }
    info.loadStageID = FirstStageID;
    info.dungeonData = std::make_shared<DungeonData>();
    info.normalChestRate = GradeWeights(50, 30, 15, 5);
    info.magicChestRate = GradeWeights(20, 40, 30, 15);
    info.heroChestRate = GradeWeights(15, 30, 35, 20);
    info.legendChestRate = GradeWeights(5, 15, 35, 45);

    // The saved account is not loaded yet: default skills, and the first weapon until the account names the last run's.
    info.unitData = std::make_shared<UnitData>(HeroUnitID);
    // Replaces the weapon from the unit's table row. The pointer is shared with defaultWeaponData,
    // so a change made through one is seen through the other.
    info.unitData->weaponData = info.defaultWeaponData.front();
    info.unitData->skillIDList =
        StaticFunction::GetRandomItem(account.GetCompleteCollectSkillID(), UnitData::SkillSlotCount);

    SetBuffTimes();
}

void LocalDataSetting::LoadAccountData() {
    const SaveStore store = AccountStore();
    // No file is no loss: the defaults stay and isAccountLost remains false.
    if (!Files::Exists(store.Path())) return;
    try {
        // Thrown inside the try, so a file without an account is set aside just like one that
        // cannot be parsed.
        if (!store.KeyExists(AccountKey)) throw DataError("it holds no account");
        ReadAccount(store.Load(AccountKey), LocalPlayer::Account());
    } catch (const DataError& failure) {
        const auto keptAs = Files::SetAside(store.Path());
        isAccountLost = true;
        // An empty keptAs means that the file could not be moved and still lies under the name
        // that the next save would write to.
        isSaveBlocked = !keptAs;
        Log::Warning("{} cannot be read ({}); it is kept as {}", store.Path(), failure.what(),
                     keptAs.value_or(store.Path()));
    }
}
