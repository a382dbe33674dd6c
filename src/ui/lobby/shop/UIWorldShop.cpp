#include "ui/lobby/shop/UIWorldShop.h"

#include "engine/widgets/Button.h"

REGISTER_COMPONENT(UIWorldShop)

void UIWorldShop::SetInit() {
    closeButton->onClick = [this] { OnCloseBtn(); };
    root->SetLocalPosition(Vec3{0});
    root->Hide();
}

void UIWorldShop::ShowShop(GameDefine::ShopType inShopType, std::function<void()> inUpdateEvent) {
    curTapType = inShopType;
    updateEvent = std::move(inUpdateEvent);
    BackKeyManager::Instance().PushPopup(this);
    root->Show();
}

void UIWorldShop::OnCloseBtn() {
    BackKeyManager::Instance().RemovePopup(this);
    root->Hide();
    curTapType = GameDefine::ShopType::Max;
}
