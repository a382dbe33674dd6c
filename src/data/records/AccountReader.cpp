/*
 * Restores an account from a stored record without letting one bad value cost the rest. Reading
 * goes field by field over the defaults, and a field that cannot be read keeps what it had. Four
 * mending passes then check the values against fixed limits, the game tables and each other. The
 * tables must therefore be loaded first. The accessory objects are not built here, only their keys
 * are mended.
 */
#include "data/records/AccountReader.h"

#include <algorithm>

#include "data/LocalPlayer.h"
#include "data/helpers/AccFunctions.h"
#include "engine/core/Time.h"

namespace {

// Far beyond what play reaches, and far enough below the types' limits that adding to them cannot overflow.
constexpr int MostOfAnything = 1'000'000'000;
constexpr int64_t MostCurrency = 1'000'000'000'000'000;
constexpr int64_t LatestTick = 3'155'378'975'999'999'999;  // the end of the year 9999

void WarnOfAccount(std::string_view inField, std::string_view inProblem) {
    Log::Warning("The saved account's {} is mended: {}", inField, inProblem);
}

template <class Read>
void TryField(const char* inField, Read inRead) {
    // Only DataError is absorbed; any other exception still leaves ReadAccount.
    try {
        inRead();
    } catch (const DataError& failure) {
        WarnOfAccount(inField, failure.what());
    }
}

/// Arrays and maps are read item by item, so that one bad item does not cost the others.
template <class T>
void ReadField(const char* inField, const Value& inValue, T& ioField) {
    // Failing here, before anything is assigned, leaves the default in place.
    if (inValue.kind == Value::Kind::Null) inValue.Fail("it is empty");
    // The branch is picked by the field's shape: a mapped_type marks a map, a fill method marks a
    // fixed array. Anything else, a vector included, is read as one value.
    if constexpr (requires { typename T::mapped_type; }) {
        T map;
        for (const Value& item : inValue.AsMap())
            TryField(inField, [&] {
                // Keys are stored as text, so each is wrapped in a text value to pass through the
                // same conversion as other values. If two keys convert to the same one, the later
                // item wins.
                const auto key = ValueAs<typename T::key_type>(Value::Of(Value::Kind::Text, item.key));
                map.insert_or_assign(key, ValueAs<typename T::mapped_type>(item));
            });
        // The map read replaces the default one instead of merging with it. When the value is no
        // map, AsMap is expected to throw before this point.
        ioField = std::move(map);
    } else if constexpr (requires { ioField.fill({}); }) {
        const auto& items = inValue.AsList();
        if (items.size() != ioField.size()) WarnOfAccount(inField, "it has the wrong length");
        // A list that is too short leaves the remaining slots at their defaults; surplus items are
        // dropped.
        for (size_t i = 0; i < std::min(items.size(), ioField.size()); ++i)
            TryField(inField, [&] { ReadValue(items[i], ioField[i]); });
    } else {
        ioField = ValueAs<T>(inValue);
    }
}

// The type comes from ioValue alone, so a plain 0 can serve as the fallback of a 64-bit field.
template <class T>
void FallBack(const char* inField, T& ioValue, bool inIsSound, std::type_identity_t<T> inFallback) {
    if (inIsSound) return;
    WarnOfAccount(inField, "the game cannot use its value");
    ioValue = std::move(inFallback);
}

template <class T>
void KeepWithin(const char* inField, T& ioValue, std::type_identity_t<T> inMin, std::type_identity_t<T> inMax) {
    // A value of -3 with a minimum of 0 becomes 0. The minimum is applied last, so it wins if the
    // maximum lies below it.
    FallBack(inField, ioValue, inMin <= ioValue && ioValue <= inMax, std::max(inMin, std::min(ioValue, inMax)));
}

void KeepCountsSound(const char* inField, OrderedMap<int, int>& ioCounts) {
    // The explicit iterator is needed because entry.value() gives a reference that can be changed.
    for (auto entry = ioCounts.begin(); entry != ioCounts.end(); ++entry)
        KeepWithin(inField, entry.value(), 0, MostOfAnything);
}

void MendCounts(AccountData& ioAccount) {
    KeepWithin("stoneCount", ioAccount.stoneCount, 0, MostCurrency);
    KeepWithin("silverCubeCount", ioAccount.silverCubeCount, 0, MostCurrency);
    KeepWithin("goldCubeCount", ioAccount.goldCubeCount, 0, MostCurrency);
    KeepWithin("monsterSummonCount", ioAccount.monsterSummonCount, 0, MostCurrency);
    KeepWithin("accTicket", ioAccount.accTicket, 0, MostOfAnything);
    KeepWithin("ticketCount", ioAccount.ticketCount, 0, MostOfAnything);
    KeepCountsSound("stageFailCount", ioAccount.stageFailCount);
    KeepCountsSound("unitCollections", ioAccount.unitCollections);
    KeepCountsSound("skillCollections", ioAccount.skillCollections);
    KeepCountsSound("obtainWeapon", ioAccount.obtainWeapon);
    KeepCountsSound("onlyBuyOnceShopItem", ioAccount.onlyBuyOnceShopItem);
    for (int64_t* tick :
         {&ioAccount.lastUpTicketTimeTick, &ioAccount.lastUpShopTicketTime, &ioAccount.lastUpShopAccTime})
        FallBack("clock", *tick, *tick >= 0 && *tick <= LatestTick, Clock::NowTicks());
}

void MendLevels(AccountData& ioAccount) {
    const TableManager& tables = LocalPlayer::TableManager();
    const int craftLevels = static_cast<int>(tables.monsterLevelUpData.GetAllTable().size());
    // With an empty craft table the limits are 1 and 0, and KeepWithin then settles on 1.
    KeepWithin("monsterLevel", ioAccount.monsterLevel, 1, std::min(craftLevels, GameDefine::MaxMonsterLevel));
    // The two kinds of growth are bought separately, but each is held to the same maximum of its
    // type.
    for (const auto& [type, growth] : tables.growthData) {
        KeepWithin("cubeGrowthLevel", ioAccount.cubeGrowthLevel[type], 0, growth->maxLevel);
        KeepWithin("stoneGrowthLevel", ioAccount.stoneGrowthLevel[type], 0, growth->maxLevel);
    }
}

void MendAccessories(AccountData& ioAccount) {
    for (auto entry = ioAccount.accCollectionKey.begin(); entry != ioAccount.accCollectionKey.end(); ++entry) {
        // A sound key is its own nearest key, so only a key that differs is replaced and reported.
        const int soundKey = StaticFunction::NearestAccKey(entry.value());
        FallBack("accCollectionKey", entry.value(), entry.value() == soundKey, soundKey);
    }
    for (size_t slot = 0; slot < ioAccount.equipAcc.size(); ++slot) {
        int& accID = ioAccount.equipAcc[slot];
        const TAcc* row = LocalPlayer::TableManager().accData.GetTable(accID);
        // A worn accessory must exist in the table, belong to this very slot and be owned. An
        // empty slot holds InvalidID and passes without a warning.
        const bool fits =
            row && static_cast<size_t>(row->accType) == slot && ioAccount.accCollectionKey.contains(accID);
        FallBack("equipAcc", accID, fits || accID == GameDefine::InvalidID, GameDefine::InvalidID);
    }
}

void MendChoices(AccountData& ioAccount, const AccountData& inDefaults) {
    // Model and motion may be any unit in the table except a trap.
    const auto isBody = [](int inUnitID) {
        const TUnit* unit = LocalPlayer::TableManager().unitData.GetTable(inUnitID);
        return unit && unit->unitType != GameDefine::EActorType::Trap;
    };
    FallBack("equipModelID", ioAccount.equipModelID, isBody(ioAccount.equipModelID), inDefaults.equipModelID);
    FallBack("equipMotionID", ioAccount.equipMotionID, isBody(ioAccount.equipMotionID), inDefaults.equipMotionID);

    const std::vector<int>& weapons = inDefaults.defaultWeapons;
    // The stored list must equal the default one exactly, order included. The check of the last
    // weapon below relies on the same list.
    FallBack("defaultWeapons", ioAccount.defaultWeapons, ioAccount.defaultWeapons == weapons, weapons);
    int& lastWeapon = ioAccount.lastEquipWeaponID;
    // 0 is the default and stands for no weapon entered with yet.
    FallBack("lastEquipWeaponID", lastWeapon, !lastWeapon || std::ranges::count(weapons, lastWeapon), 0);

    using GameDefine::Locale;
    FallBack("locale", ioAccount.locale, ioAccount.locale == Locale::KR || ioAccount.locale == Locale::EN, Locale::KR);
    KeepWithin("shadowType", ioAccount.shadowType, AccountData::NoShadows, AccountData::SoftShadows);
    for (const auto& opened : inDefaults.stageClearData)
        if (ioAccount.stageClearData.insert(opened).second) WarnOfAccount("stageClearData", "no dungeon to begin with");
}

}  // namespace

void ReadAccount(const Value& inRecord, AccountData& ioAccount) {
    if (inRecord.kind != Value::Kind::Map) throw DataError("the account is not a record");
    // The copy must be taken before reading, which overwrites the defaults that MendChoices falls
    // back on.
    const AccountData defaults = ioAccount;
    ioAccount.ListFields([&](const char* inField, auto& ioField) {
        if (const Value* stored = inRecord.Find(inField))
            TryField(inField, [&] { ReadField(inField, *stored, ioField); });
        else
            WarnOfAccount(inField, "it is absent");
    });
    // Mending waits until all fields are read, since some checks compare fields, such as worn
    // accessories with owned ones.
    MendCounts(ioAccount);
    MendLevels(ioAccount);
    MendAccessories(ioAccount);
    MendChoices(ioAccount, defaults);
}
