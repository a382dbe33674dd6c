/*
 * Poses the merchant on the first frame, and opens and closes his shop as the hero comes and goes.
 */
#include "stages/objects/InGameMerchant.h"

#include "actors/cast/ADialogActor.h"
#include "actors/events/AnimEventController.h"
#include "engine/render/Camera.h"
#include "stages/theater/TheaterManager.h"
#include "ui/ingame/UIInGameManager.h"

REGISTER_COMPONENT(InGameMerchant)

void InGameMerchant::OnFirstFrame() {
    merchantActor->DialogActorInit();
    merchantActor->ChangeParts(merchantUnitID);
    merchantActor->animController()->AddIdleAnim("Idle_merchant");
    merchantActor->PlayAnim("Idle_merchant", WrapMode::Loop);
}

void InGameMerchant::OnEnter(Collider& inOther) {
    if (IsFightNear()) {
        TheaterManager::Instance().SimpleConversation(Camera::Main(), merchantActor,
                                                      "싸움은 질색이야\n조용해지면 거래하자");
        // Keeps the collider only if it is the hero's. StageTrigger calls OnEnter again with it
        // once the fight has ended, and that call takes the branch below and opens the shop.
        WaitForPeace(inOther);
    } else if (IsHero(inOther))
        UIInGameManager::Instance().ShowShop(merchantActor);
}

void InGameMerchant::OnExit(Collider& inOther) {
    if (IsHero(inOther)) UIInGameManager::Instance().CloseShop();
}
