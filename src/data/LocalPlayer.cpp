/*
 * Owns the data that outlive a scene and hands them out through static accessors. The first
 * Cor_InitGame sets up the screen, lets InitData make the tables and records, and then builds the
 * dialogs; later calls return at once. Each accessor checks only its own object, so parts of
 * start-up can already use what was made before them.
 */
#include "data/LocalPlayer.h"

#include <stdexcept>

#include "data/dialog/UIDialog.h"
#include "data/services/SoundManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Services.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/widgets/Button.h"
#include "voxel/model/BuildManager.h"

REGISTER_COMPONENT(LocalPlayer)

namespace {

constexpr int MinimumSessionSeconds = 10;
constexpr int SessionTimeoutSeconds = 30 * 60;

// Every accessor below goes through this check, so using data too early gives a clear exception
// and not a null dereference.
template <class Pointer>
auto& Made(const Pointer& inOwned) {
    if (!inOwned) throw std::logic_error("the game's data are used before start-up has made them");
    return *inOwned;
}

// Activation has to follow initialisation, so the first time it is handed over as the callback.
void ReportActivation() {
    if (Social::IsInitialized())
        Social::ActivateApp();
    else
        Social::Init(Social::ActivateApp);
}

}  // namespace

// clang-format off
const TableManager& LocalPlayer::TableManager() { return Made(Instance().gametableManager); }
GamePlayInfo& LocalPlayer::GamePlayInfo() { return Made(Instance().gamePlayInfo); }
AccountData& LocalPlayer::Account() { return Made(Instance().account); }
ResourceManager& LocalPlayer::ResourceManager() { return Made(Instance().resourceManager); }
BuildManager& LocalPlayer::BuildManager() { return Made(Instance().buildManager); }
LocaleManager& LocalPlayer::LocaleManager() { return Made(Instance().localemanager); }
LocalDataSetting& LocalPlayer::LocalData() { return Made(Instance().localData); }
// This checks twice: a missing play record and a missing run inside it both throw.
DungeonData& LocalPlayer::Run() { return Made(GamePlayInfo().dungeonData); }
// clang-format on

bool LocalPlayer::IsReady() {
    // IsInit has to be asked first, because Instance() would create the object.
    return IsInit() && Instance().isInit;
}

// Made here and not in InitData, so resources can be loaded before the tables exist.
LocalPlayer::LocalPlayer() : resourceManager(std::make_unique<::ResourceManager>()) {}

// The header only forward-declares BuildManager, and unique_ptr needs the whole type to delete it,
// so the destructor is defined here.
LocalPlayer::~LocalPlayer() = default;

void LocalPlayer::OnCreate() {
    Object().KeepAcrossScenes();
    if (!VideoAds::IsRuntimeStarted()) VideoAds::StartRuntime();
    ReportActivation();
}

void LocalPlayer::OnAppPause(bool inPaused) {
    if (!inPaused) ReportActivation();
}

Routine LocalPlayer::Cor_InitGame() {
    if (isInit) co_return;
    Application::SetResolution(GameDefine::ScreenX, GameDefine::ScreenY, true);
    Application::KeepScreenAwake();
    try {
        InitData();
    } catch (const DataError& failure) {
        // isInit is still false now, so the loop below holds the routine back from half-made data.
        Application::Abort(failure.what());
    }
    while (!isInit) co_await NextFrame();

    // The dialogs come after the data, so that their labels are made in the account's language.
    Button::playSound = [](const std::string& inSound) { SoundManager::Instance().PlaySound(inSound); };
    if (const auto* dialogs = resourceManager->LoadReource<ObjectTemplate>("UIPrefab/UIDialog")) dialogs->Instantiate();
    if (localData->isAccountLost)
        UIDialog::Instance().ShowConfirmMessage(
            "저장된 계정을 읽을 수 없어 새 계정으로 시작합니다.\n이전 파일은 데이터 폴더에 그대로 남아 있습니다.");
    co_await NextFrame();
}

void LocalPlayer::InitData() {
    gametableManager = std::make_unique<::TableManager>();
    buildManager = std::make_unique<::BuildManager>();
    localemanager = std::make_unique<::LocaleManager>();
    account = std::make_unique<AccountData>();
    gamePlayInfo = std::make_unique<::GamePlayInfo>();
    gametableManager->Load();
    localData = std::make_unique<LocalDataSetting>();
    // Set last, so that a DataError thrown above leaves IsReady false.
    isInit = true;
}

void LocalPlayer::AnalyticsLogin() {
    // The answer may come after this object is gone; the Ref then tests false and nothing is sent.
    Analytics::CheckDependencies([self = Ref<LocalPlayer>(this)](bool inAvailable) {
        if (self && inAvailable) self->InitializeAnalytics();
    });
}

void LocalPlayer::InitializeAnalytics() const {
    Log::Info("Enabling data collection.");
    Analytics::SetCollectionEnabled(true);
    Log::Info("Set user properties.");
    Analytics::SetUserProperty("sign_up_method", "Google");
    Analytics::SetUserId(playerID);
    Analytics::SetSessionLimits(MinimumSessionSeconds, SessionTimeoutSeconds);
    Analytics::LogLogin();
}
