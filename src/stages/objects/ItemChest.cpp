/*
 * Takes a chest from filling to spilling. SetChest shuts the lid and arms the volume, entering it
 * with a key opens the chest, and a routine then drops the items one after another. The chest
 * stays disarmed until SetChest is called again.
 */
#include "stages/objects/ItemChest.h"

#include "data/LocalPlayer.h"
#include "data/dialog/UIDialog.h"
#include "data/services/EffectManager.h"
#include "data/services/SoundManager.h"
#include "engine/widgets/Tween.h"
#include "stages/GameSceneManager.h"
#include "ui/ingame/UIInGameManager.h"

REGISTER_COMPONENT(ItemChest)

namespace {

constexpr float LidOpenAngle = -60;
constexpr float LidOpenTime = 0.4f;
constexpr float LidCloseTime = 0.01f;
constexpr float SpillInterval = 0.01f;

}  // namespace

void ItemChest::SetChest(std::vector<int> inDropItemIDs) {
    SetArmed(true);
    dropItemIDs = std::move(inDropItemIDs);
    Tween::Rotation(*chestLid, NoRotation, LidCloseTime);
}

void ItemChest::OnEnter(Collider&) {
    // A reference, so the decrement below spends the key in dungeonData itself, before
    // UpdateWallet is called.
    int& keyCount = LocalPlayer::GamePlayInfo().dungeonData->chestKeyCount;
    if (keyCount <= 0) {
        UIDialog::Instance().ShowSlideMessage("상자열쇠가 부족합니다");
        return;
    }

    --keyCount;
    // Disarmed at once, so that stepping out and in again while the drops spill cannot spend a
    // second key.
    SetArmed(false);
    if (!openEffectName.empty())
        EffectManager::Instance().CreateEffectOnWorldPos(openEffectName, Object().Position(), 6);
    Tween::Rotation(*chestLid, Euler(LidOpenAngle, 0, 0), LidOpenTime);
    UIInGameManager::Instance().UpdateWallet();
    SoundManager::Instance().PlaySound("Chest_1", 1);
    StartRoutine(&ItemChest::Cor_MakeItem);
}

Routine ItemChest::Cor_MakeItem() {
    // The member is emptied before the first wait and the loop runs on its own list, so a SetChest
    // in the meantime does not disturb it.
    for (const int dropID : std::exchange(dropItemIDs, {})) {
        GameSceneManager::Instance().MakeDropItem(dropID, Object().Position());
        co_await Seconds(SpillInterval);
    }
}
