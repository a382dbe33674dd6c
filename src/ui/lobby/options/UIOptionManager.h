#pragma once

#include <string>

#include "data/GameDefine.h"
#include "data/services/BackKeyManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentKind.h"

class Button;
class Label;
class Slider;

/// The options window of the dialog layer: the two volumes, stage shadows, the language and the community page.
class UIOptionManager final : public Component, public IBackKeyPopUp {
public:
    void SetInit();
    void ShowOption();
    void CloseOption();
    void BackKeyResponse() override { CloseOption(); }

private:
    void ShowLanguage();
    void SetLocaleSelectMark();
    void OnKrBtn();
    void OnEnBtn();
    void OnSelectLocale();
    void ChangeLocale();
    void OnApplyBtn();
    void OnShadow();
    void SetShadowMark();
    void OnCafeBtn();

    Ref<SceneObject> root;
    Ref<SceneObject> optionRoot;  // the main page
    Ref<Slider> effectSound, bgmSound;
    Ref<Button> cafeButton, applyButton, closeButton, languageButton, shadowButton;
    Ref<SceneObject> shadowMark;  // shown while shadows are on
    Ref<Label> shadowLabel;       // says which
    Ref<SceneObject> languageRoot;
    Ref<Label> currentLanguageLabel;
    Ref<Button> krButton, enButton, selectLanguageButton, closeLanguageButton;
    Ref<SceneObject> selectLocaleMark;
    std::string cafeUrl;  // the community page; none yet while empty
    GameDefine::Locale currentLocale = GameDefine::Locale::EN;

    COMPONENT(UIOptionManager, Component, root, optionRoot, effectSound, bgmSound, cafeButton, applyButton, closeButton,
              languageButton, shadowButton, shadowMark, shadowLabel, languageRoot, currentLanguageLabel, krButton,
              enButton, selectLanguageButton, closeLanguageButton, selectLocaleMark, cafeUrl)
};
