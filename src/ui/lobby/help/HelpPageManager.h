#pragma once

#include "data/GameDefine.h"
#include "data/Singleton.h"
#include "data/records/EnumArray.h"

class UICustomButton;

/// A scene's full-screen help pages. Each is made from HelpPage/KIND the first time it is shown.
class HelpPageManager final : public Singleton<HelpPageManager> {
public:
    void OnCreate() override;
    void ShowHelpPage(GameDefine::HelpPage inHelpType);
    void OnClose();

private:
    Ref<SceneObject> helpRoot;  // the parent and backdrop of the pages
    Ref<UICustomButton> closeButton;
    EnumArray<GameDefine::HelpPage, Ref<SceneObject>> helpPageObjects;
    GameDefine::HelpPage currentPage = GameDefine::HelpPage::HeroGrowth;

    COMPONENT(HelpPageManager, Component, helpRoot, closeButton)
};
