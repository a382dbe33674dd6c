/*
 * Shows the clear window in two steps: the root at once, the report after four seconds. The shared
 * Fill then calls SettleRun and SetInform, in that order.
 */
#include "ui/ingame/result/UIInGameResultSuccess.h"

#include "actors/drops/DropItemObjectPool.h"
#include "data/StaticFunction.h"
#include "data/records/DungeonData.h"
#include "engine/widgets/Label.h"
#include "ui/common/WidgetChores.h"
#include "ui/ingame/UIInGameManager.h"

REGISTER_COMPONENT(UIInGameResultSuccess)

void UIInGameResultSuccess::ShowSuccess() {
    RestartRoutine(&UIInGameResultSuccess::Cor_Success);
}

Routine UIInGameResultSuccess::Cor_Success() {
    constexpr float VictoryTime = 4;
    root->Show();
    co_await Seconds(VictoryTime);
    // Does nothing if a button has filled the report during the wait.
    Fill();
}

void UIInGameResultSuccess::SettleRun() {
    // Gathers the drops still lying about before the run's figures are read.
    UIInGameManager::Instance().dropItemPool->GetAllDropItem();
}

void UIInGameResultSuccess::SetInform(const DungeonData& inRun) {
    growthLevelLabel->SetText(LevelText(StaticFunction::GetHeroGrowthLevel()));
    clearLevelLabel->SetText(LevelText(inRun.heroLevel));
}
