/*
 * Runs the options window with its main page and its language page, of which one is shown at a
 * time. Each setting takes effect in its own way: the volumes wait for the apply button, a shadow
 * tap is saved at once, and a language is only picked on its page until the select button stores
 * it and reloads the lobby scene. Opening puts the window on the back-key stack, and CloseOption,
 * which closes either page, takes it off.
 */
#include "ui/lobby/options/UIOptionManager.h"

#include "data/LocalPlayer.h"
#include "data/dialog/UIDialog.h"
#include "data/services/SoundManager.h"
#include "engine/core/Enum.h"
#include "engine/platform/Application.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "stages/GameSceneManager.h"
#include "ui/common/WidgetChores.h"

REGISTER_COMPONENT(UIOptionManager)

namespace {

constexpr int NoCommunityPageText = 952300;
constexpr int AppliedText = 952511;          // "적용되었습니다"
constexpr int LanguageChangedText = 952512;  // "언어가 변경되었습니다."
constexpr int ShadowsOnText = 965000;
constexpr int ShadowsOffText = 965001;
constexpr const char* LobbySceneName = "World";

}  // namespace

void UIOptionManager::SetInit() {
    cafeButton->onClick = [this] { OnCafeBtn(); };
    applyButton->onClick = [this] { OnApplyBtn(); };
    closeButton->onClick = [this] { CloseOption(); };
    closeLanguageButton->onClick = [this] { CloseOption(); };
    shadowButton->onClick = [this] { OnShadow(); };
    languageButton->onClick = [this] { ShowLanguage(); };
    krButton->onClick = [this] { OnKrBtn(); };
    enButton->onClick = [this] { OnEnBtn(); };
    selectLanguageButton->onClick = [this] { OnSelectLocale(); };
    for (SceneObject* page : {root.Get(), languageRoot.Get(), optionRoot.Get()}) page->SetLocalPosition(Vec3{0});
    root->Hide();
    optionRoot->Hide();
}

void UIOptionManager::ShowOption() {
    BackKeyManager::Instance().PushPopup(this);
    root->Show();
    optionRoot->Show();
    languageRoot->Hide();
    // The sliders start from the volumes in force, so positions left without applying are dropped
    // at the next opening.
    const SoundManager& sound = SoundManager::Instance();
    bgmSound->SetValue(sound.bgmSoundValue);
    effectSound->SetValue(sound.effectSoundValue);
    currentLanguageLabel->SetText(EnumName(LocalPlayer::Account().locale));
    SetShadowMark();
}

void UIOptionManager::CloseOption() {
    BackKeyManager::Instance().RemovePopup(this);
    root->Hide();
}

void UIOptionManager::OnApplyBtn() {
    UIDialog::Instance().ShowSlideMessage(AppliedText);
    SoundManager::Instance().ChangeVolume(bgmSound->GetValue(), effectSound->GetValue());
}

void UIOptionManager::OnShadow() {
    int& shadowType = LocalPlayer::Account().shadowType;
    // From NoShadows a tap goes to SoftShadows, and from any other value to NoShadows. shadowType
    // is a reference, so this writes the account that the mark and the save below work from.
    shadowType = shadowType == AccountData::NoShadows ? AccountData::SoftShadows : AccountData::NoShadows;
    SetShadowMark();
    LocalPlayer::LocalData().SaveAccountData();
}

void UIOptionManager::SetShadowMark() {
    const bool isOn = LocalPlayer::Account().shadowType == AccountData::SoftShadows;
    shadowMark->SetActive(isOn);
    shadowLabel->SetText(LocalPlayer::LocaleManager().GetLocaleString(isOn ? ShadowsOnText : ShadowsOffText));
}

void UIOptionManager::ShowLanguage() {
    // The choice restarts from the account's locale, so a language picked earlier but not
    // confirmed is forgotten.
    currentLocale = LocalPlayer::Account().locale;
    root->Show();
    languageRoot->Show();
    optionRoot->Hide();
    SetLocaleSelectMark();
}

void UIOptionManager::SetLocaleSelectMark() {
    // A locale without a button here gives null, and the mark is then hidden rather than left on
    // an old button.
    const Button* chosen = currentLocale == GameDefine::Locale::KR   ? krButton.Get()
                           : currentLocale == GameDefine::Locale::EN ? enButton.Get()
                                                                     : nullptr;
    selectLocaleMark->SetActive(chosen);
    if (chosen) MoveMark(*selectLocaleMark, *chosen);
}

void UIOptionManager::OnKrBtn() {
    if (currentLocale == GameDefine::Locale::KR) return;
    currentLocale = GameDefine::Locale::KR;
    SetLocaleSelectMark();
}

void UIOptionManager::OnEnBtn() {
    if (currentLocale == GameDefine::Locale::EN) return;
    currentLocale = GameDefine::Locale::EN;
    SetLocaleSelectMark();
}

void UIOptionManager::OnSelectLocale() {
    // An unchanged language just closes the window, with no save, reload or message. Otherwise the
    // locale is in the account and saved before the lobby scene loads again.
    if (currentLocale == LocalPlayer::Account().locale) return CloseOption();
    LocalPlayer::Account().locale = currentLocale;
    LocalPlayer::LocalData().SaveAccountData();
    ChangeLocale();
    UIDialog::Instance().ShowConfirmMessage(LanguageChangedText);
    CloseOption();
}

void UIOptionManager::ChangeLocale() {
    GameSceneManager::Instance().LoadScene(LobbySceneName);
}

// The prefix test minds upper and lower case. An empty setting gets the same message as a refused
// one, but no warning in the log.
void UIOptionManager::OnCafeBtn() {
    // Only a web address goes to the browser, whatever the setting holds.
    if (!cafeUrl.starts_with("https://") && !cafeUrl.starts_with("http://")) {
        if (!cafeUrl.empty()) Log::Warning("Not a web address: {}", cafeUrl);
        return UIDialog::Instance().ShowSlideMessage(NoCommunityPageText);
    }
    Application::OpenUrl(cafeUrl);
}
