/*
 * Lets the hero pay the merchant to take away a relic. Opening sets the fee and lists the owned
 * relics; the remove button checks gold and selection, and the confirmed dialog clears the relic,
 * takes the gold and lists again. The shop supplies the merchant's voice and the gold check, and
 * redraws its own figures when this window closes.
 */
#include "ui/ingame/shop/UIInGameRemoveRelic.h"

#include "data/LocalPlayer.h"
#include "data/dialog/UIDialog.h"
#include "data/records/RunDisplay.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/ingame/RunningStage.h"
#include "ui/ingame/shop/UIInGameShop.h"

REGISTER_COMPONENT(UIInGameRemoveRelic)

void UIInGameRemoveRelic::SetInit(UIInGameShop& inEventSender) {
    eventSender = &inEventSender;
    removeButton->onClick = [this] { OnRemoveBtn(); };
    closeButton->onClick = [this] { DisableRemoveRelic(); };
    Park();
}

void UIInGameRemoveRelic::ShowRemoveRelic(int inRemoveRelicPrice) {
    eventSender->MerchantSays("유물을 제거해줄게\n\n쓰레기 처리 비용까지 준다면 말이지");
    // Tested before the root is shown, so a repeated call does not register the window twice.
    if (!root->IsActive()) BackKeyManager::Instance().PushPopup(this);
    root->Show();
    // Fixed for as long as the window stays open: losing the discount relic here changes the fee
    // at the next opening.
    removePrice = UIInGameShop::SalePrice(inRemoveRelicPrice);
    removeCubeLabel->SetText(std::to_string(removePrice));
    ListOwnedRelics();
}

void UIInGameRemoveRelic::BackKeyResponse() {
    if (!IsBackKeyLocked()) DisableRemoveRelic();
}

void UIInGameRemoveRelic::DisableRemoveRelic() {
    // The shop calls this as it closes too, whether or not this window is open.
    BackKeyManager::Instance().RemovePopup(this);
    root->Hide();
    // The removal may have cost gold, so the shop's gold count and price colours are drawn again.
    eventSender->UpdateSlotInform();
}

void UIInGameRemoveRelic::ListOwnedRelics() {
    CreateList(false);
    // CreateList has just set the selection, and 0 means that the run owns no relic to remove.
    removeButton->Object().SetActive(currentSelectID != 0);
    emptyMark->SetActive(currentSelectID == 0);
}

void UIInGameRemoveRelic::OnRemoveBtn() {
    if (eventSender->CanPay(removePrice) && currentSelectID != 0)
        UIDialog::Instance().ShowOkCancelMessage("선택한 유물아이템을 제거하시겠습니까?",
                                                 [this] { OnConfirmRemove(); });
}

void UIInGameRemoveRelic::OnConfirmRemove() {
    DungeonData& run = LocalPlayer::Run();
    // The selection is an ID while the run keeps relics by type, so the table row translates. This
    // has to precede ListOwnedRelics, which moves the selection on.
    run.relicItems[LocalPlayer::TableManager().relicData[currentSelectID]->relicType] = false;
    run.goldCount -= removePrice;
    RunDisplay::UpdateHero();
    eventSender->MerchantSays("수술 완료\n성공적으로 유물을 제거했어");
    ListOwnedRelics();
}
