#pragma once

#include "data/services/BackKeyManager.h"
#include "ui/ingame/relics/RelicList.h"

class Button;
class Label;
class UIInGameShop;

/// The window in which the merchant takes a relic off the run, for a fee.
class UIInGameRemoveRelic final : public RelicList, public IBackKeyPopUp {
public:
    /// Closes this window only, back to the merchant's goods.
    void BackKeyResponse() override;

    void SetInit(UIInGameShop& inEventSender);
    void ShowRemoveRelic(int inRemoveRelicPrice);
    void DisableRemoveRelic();

private:
    void ListOwnedRelics();
    void OnRemoveBtn();
    void OnConfirmRemove();

    Ref<Label> removeCubeLabel;
    Ref<Button> removeButton, closeButton;
    Ref<SceneObject> emptyMark;
    Ref<UIInGameShop> eventSender;
    int removePrice = 0;

    COMPONENT(UIInGameRemoveRelic, RelicList, removeCubeLabel, removeButton, closeButton, emptyMark)
};
