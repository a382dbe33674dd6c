/*
 * Runs the first scene as one chain: the game's initialisation is awaited, and then the analytics
 * login, the fade and the scene load follow without a further wait.
 */
#include "stages/launch/LogoSceneManager.h"

#include "data/LocalPlayer.h"
#include "data/dialog/UIDialog.h"
#include "data/services/ResourceManager.h"
#include "engine/platform/Preferences.h"

REGISTER_COMPONENT(LogoSceneManager)

void LogoSceneManager::OnFirstFrame() {
    StartRoutine(&LogoSceneManager::Cor_Start);
}

Routine LogoSceneManager::Cor_Start() {
    co_await LocalPlayer::Instance().Cor_InitGame();
    OnUserLoginSucceeded();
}

void LogoSceneManager::OnUserLoginSucceeded() {
    LocalPlayer::Instance().AnalyticsLogin();
    LoadTitle();
}

void LogoSceneManager::LoadTitle() {
    UIDialog::Instance().Fade(false);
    const bool isFirstLaunch = !Preferences::HasKey("INTRO");
    // Written before the load, so that the next launch finds the key and goes to Title.
    if (isFirstLaunch) Preferences::SetInt("INTRO", 1);
    LocalPlayer::ResourceManager().LoadScene(isFirstLaunch ? "IntroTutorial" : "Title");
}
