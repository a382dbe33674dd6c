#pragma once

#include "data/GameDefine.h"
#include "data/Singleton.h"
#include "data/records/EnumArray.h"
#include "data/services/BackKeyManager.h"

class UICustomButton;

/// A scene's full-screen help pages. Each is made from HelpPage/KIND the first time it is shown. A scene that places
/// no manager gets one with the standard backdrop the first time a page is asked for. The back key closes a page.
class HelpPageManager final : public Singleton<HelpPageManager>, public IBackKeyPopUp {
public:
    static constexpr const char* BackdropTemplate = "UIPrefab/HelpPage";

    void OnCreate() override;
    void ShowHelpPage(GameDefine::HelpPage inHelpType);
    void OnClose();
    void BackKeyResponse() override { OnClose(); }

private:
    void MakeBackdrop();

    Ref<SceneObject> helpRoot;  // the parent and backdrop of the pages
    Ref<UICustomButton> closeButton;
    EnumArray<GameDefine::HelpPage, Ref<SceneObject>> helpPageObjects;
    GameDefine::HelpPage currentPage = GameDefine::HelpPage::HeroGrowth;

    COMPONENT(HelpPageManager, Component, helpRoot, closeButton)
};
