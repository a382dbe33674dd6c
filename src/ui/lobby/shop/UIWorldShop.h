#pragma once

#include <functional>

#include "data/GameDefine.h"
#include "data/services/BackKeyManager.h"
#include "engine/scene/Component.h"

class Button;

/// The lobby shop: one window of tabs, opened from several screens on the tab that each needs.
class UIWorldShop final : public Component, public IBackKeyPopUp {
public:
    void SetInit();
    /// The callback runs after each purchase; it may be empty.
    void ShowShop(GameDefine::ShopType inShopType, std::function<void()> inUpdateEvent);
    void OnCloseBtn();
    void BackKeyResponse() override { OnCloseBtn(); }

private:
    Ref<SceneObject> root;
    Ref<Button> closeButton;
    GameDefine::ShopType curTapType = GameDefine::ShopType::Max;
    std::function<void()> updateEvent;

    COMPONENT(UIWorldShop, Component, root, closeButton)
};
