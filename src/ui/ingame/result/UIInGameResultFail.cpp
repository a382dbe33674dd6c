#include "ui/ingame/result/UIInGameResultFail.h"

#include "data/records/DungeonData.h"
#include "engine/widgets/Label.h"
#include "ui/common/WidgetChores.h"

REGISTER_COMPONENT(UIInGameResultFail)

void UIInGameResultFail::ShowFail() {
    root->Show();
    Fill();
}

void UIInGameResultFail::SetInform(const DungeonData& inRun) {
    deadMonsterLabel->SetText(std::to_string(inRun.deadMonsterCount));
    attackDamage->SetText(CountText(inRun.attackDamage));
    reciveDamageCountLabel->SetText(CountText(inRun.reciveDamageCount));
    reciveDamage->SetText(CountText(inRun.reciveDamage));
}
