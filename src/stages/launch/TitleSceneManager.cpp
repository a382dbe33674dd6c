/*
 * Wires up the title screen once the game's initialisation has finished, and then waits for one of
 * two buttons. Start fades the screen and loads World a moment later; reset goes through a
 * question to erasing the stored data and quitting.
 */
#include "stages/launch/TitleSceneManager.h"

#include "actors/cast/LoadByNameActor.h"
#include "data/LocalPlayer.h"
#include "data/dialog/UIDialog.h"
#include "data/services/ResourceManager.h"
#include "data/services/SoundManager.h"
#include "engine/core/Files.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

REGISTER_COMPONENT(TitleSceneManager)

void TitleSceneManager::OnFirstFrame() {
    StartRoutine(&TitleSceneManager::Cor_Start);
}

Routine TitleSceneManager::Cor_Start() {
    co_await LocalPlayer::Instance().Cor_InitGame();
    UIDialog::Instance().Fade(true);

    // Hooked up after the await, so that a press before the game is ready starts nothing from
    // here.
    startButton->onClick = [this] { OnStartBtn(); };
    resetButton->onClick = [this] { OnReset(); };
    SoundManager::Instance().PlayBgm("Craft", true, 0.3f);
    for (const Ref<LoadByNameActor>& actor : actors)
        if (actor) actor->StartInit();
    versionLabel->SetText(std::string("Ver.") + Application::Version());
}

void TitleSceneManager::OnStartBtn() {
    constexpr float FadeTime = 0.3f;
    // exchange hands back the old value: the first press gets false and goes on, a second one
    // during the fade gets true and leaves, so World is loaded once.
    if (std::exchange(start, true)) return;
    UIDialog::Instance().Fade(false);
    CallLater(FadeTime, [this] { StartGame(); });
}

void TitleSceneManager::StartGame() {
    LocalPlayer::ResourceManager().LoadScene("World");
}

void TitleSceneManager::OnReset() {
    // One stray tap must not wipe a whole account: the player says yes first.
    constexpr int EraseQuestion = 973000;
    UIDialog::Instance().ShowOkCancelMessage(EraseQuestion, [this] { EraseAccount(); });
}

void TitleSceneManager::EraseAccount() {
    // The INTRO key goes too, so the next launch loads IntroTutorial again.
    Preferences::DeleteAll();
    const std::string account = LocalDataSetting::AccountFile();
    if (Files::Exists(account) && !Files::Delete(account)) Log::Error("Could not delete {}", account);
    Application::Quit();
}
