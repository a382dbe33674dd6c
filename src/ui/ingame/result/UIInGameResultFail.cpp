#include "ui/ingame/result/UIInGameResultFail.h"

#include "actors/drops/DropItemObjectPool.h"
#include "data/records/DungeonData.h"
#include "engine/widgets/Label.h"
#include "ui/common/WidgetChores.h"
#include "ui/ingame/UIInGameManager.h"

REGISTER_COMPONENT(UIInGameResultFail)

void UIInGameResultFail::ShowFail() {
    root->Show();
    Fill();
}

// The last foe's loot may still be flying home to the fallen hero: it counts in what the window shows, which is what
// the lobby then pays, as the clear window counts what lies about.
void UIInGameResultFail::SettleRun() {
    UIInGameManager::Instance().dropItemPool->GetAllDropItem();
}

void UIInGameResultFail::SetInform(const DungeonData& inRun) {
    deadMonsterLabel->SetText(std::to_string(inRun.deadMonsterCount));
    attackDamage->SetText(CountText(inRun.attackDamage));
    reciveDamageCountLabel->SetText(CountText(inRun.reciveDamageCount));
    reciveDamage->SetText(CountText(inRun.reciveDamage));
}
