#pragma once

#include <memory>
#include <string>

#include "data/Singleton.h"
#include "data/records/AccountData.h"
#include "data/records/GamePlayInfo.h"
#include "data/records/LocalDataSetting.h"
#include "data/services/LocaleManager.h"
#include "data/services/ResourceManager.h"
#include "data/tables/TableManager.h"

class BuildManager;

/// The root object: it outlives every scene and owns the tables, the account and the launch's records.
class LocalPlayer final : public Singleton<LocalPlayer> {
public:
    static inline bool isActionTool = false;

    // None of these may be used before Cor_InitGame has ended; they throw until their object is made.
    static const ::TableManager& TableManager();
    static ::GamePlayInfo& GamePlayInfo();
    static AccountData& Account();
    static ::ResourceManager& ResourceManager();
    static ::BuildManager& BuildManager();
    static ::LocaleManager& LocaleManager();
    static LocalDataSetting& LocalData();
    /// The current run, short for GamePlayInfo().dungeonData.
    static DungeonData& Run();
    /// Whether start-up has ended. It never makes the root object.
    static bool IsReady();

    LocalPlayer();
    ~LocalPlayer() override;

    void OnCreate() override;
    void OnAppPause(bool inPaused) override;

    /// Every scene's start awaits this; after the first time it ends at once. When a table is broken it never ends,
    /// and the program quits with the message.
    Routine Cor_InitGame();
    /// The part of start-up that needs no screen: tables, account and hero. Throws DataError.
    void InitData();
    void AnalyticsLogin();

private:
    void InitializeAnalytics() const;

    std::string playerID;
    bool isInit = false;
    std::unique_ptr<::ResourceManager> resourceManager;
    std::unique_ptr<::TableManager> gametableManager;
    std::unique_ptr<::BuildManager> buildManager;
    std::unique_ptr<::LocaleManager> localemanager;
    std::unique_ptr<AccountData> account;
    std::unique_ptr<::GamePlayInfo> gamePlayInfo;
    std::unique_ptr<LocalDataSetting> localData;

    COMPONENT(LocalPlayer, Component)
};
