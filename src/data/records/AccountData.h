#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/GameDefine.h"
#include "data/records/AccData.h"
#include "data/records/EnumArray.h"
#include "engine/core/Fields.h"
#include "engine/core/OrderedMap.h"

/// Everything about the player that outlives the process. It is only ever saved whole, by LocalDataSetting.
struct AccountData {
    static constexpr int NoShadows = 0;
    static constexpr int SoftShadows = 2;

    AccountData();

    int GetMaxPotionCount() const;
    void AddAccCollection(int inAccID);
    /// Rebuilds the accessories from their keys, dresses the hero in the chosen model and motion and hands him the
    /// weapon of the last run.
    void AfterSetting();
    /// The skills that the hero's three are drawn from: completed collections, then the default skills.
    std::vector<int> GetCompleteCollectSkillID() const;
    /// Books the run's gains, starts a fresh run record, re-equips the hero and saves.
    void DungeonDataMoveToAccountData();

    // Options
    GameDefine::Locale locale = GameDefine::Locale::KR;
    int shadowType = SoftShadows;

    // Story and help
    OrderedMap<GameDefine::Theater, bool> theater;  // a key that is present has been played
    OrderedMap<int, int> storyBook;
    OrderedMap<int, bool> bossTheater;
    OrderedMap<int, bool> bossClearTheater;  // beaten boss stages that lead on to another stage
    EnumArray<GameDefine::HelpPage, bool> isHelpPage;

    // Currencies
    int64_t stoneCount = 0;
    int64_t silverCubeCount = 0;
    int64_t goldCubeCount = 0;
    int accTicket = 0;
    int ticketCount = GameDefine::maxTicketCount;
    int64_t lastUpTicketTimeTick;  // clock ticks of the last refill

    // Dungeons
    OrderedMap<int, int> stageClearData;  // start stages that may be entered
    OrderedMap<int, int> stageFailCount;  // by clearStageID
    int monsterLevel = 1;                 // of the craft stage
    int64_t monsterSummonCount = 0;

    // Collections
    OrderedMap<int, int> unitCollections;                      // kills by unit category
    OrderedMap<int, int> skillCollections;                     // finds by skill category
    OrderedMap<int, int> obtainWeapon;                         // finds by weapon id
    OrderedMap<int, std::shared_ptr<AccData>> accCollections;  // the working form; not saved
    OrderedMap<int, int> accCollectionKey;                     // the saved form

    // The hero
    int lastEquipWeaponID = 0;
    std::vector<int> defaultWeapons;
    EnumArray<GameDefine::AccType, int> equipAcc;
    EnumArray<GameDefine::GrowthType, int> cubeGrowthLevel;
    EnumArray<GameDefine::GrowthType, int> stoneGrowthLevel;
    int equipModelID = 1;
    int equipMotionID = 1;

    // The lobby shop
    int64_t lastUpShopTicketTime;  // clock ticks when the free item was last taken
    int64_t lastUpShopAccTime;
    OrderedMap<int, int> onlyBuyOnceShopItem;  // purchases by shop row

    FIELDS(locale, theater, storyBook, bossTheater, bossClearTheater, stoneCount, silverCubeCount, goldCubeCount,
           stageClearData, stageFailCount, lastEquipWeaponID, defaultWeapons, unitCollections, skillCollections,
           obtainWeapon, accCollectionKey, accTicket, equipAcc, cubeGrowthLevel, stoneGrowthLevel, lastUpTicketTimeTick,
           ticketCount, monsterLevel, monsterSummonCount, lastUpShopTicketTime, lastUpShopAccTime, equipModelID,
           equipMotionID, shadowType, onlyBuyOnceShopItem, isHelpPage)
};
